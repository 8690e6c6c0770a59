// The host program of the application: everything lives in the App library.
#include "app_main.h"

int main(int argc, char *argv[])
{
    return tamsel::appMain(argc, argv);
}
