# Splits the QML type registrations that qmltyperegistrar writes for a module (one function
# with a registration call per type, the slowest unit of the build) into PARTS source files
# that compile side by side, and a main file whose registration function calls the parts in
# order: the same calls in the same order, so the registered types are the same.
#
#   cmake -DINPUT=<module>_qmltyperegistrations.cpp -DOUTPUT_DIR=<dir> -DPARTS=<n>
#         -P cmake/split_type_registrations.cmake
#
# Writes <dir>/registrations_main.cpp and <dir>/registrations_part_<i>.cpp; a file whose text
# is unchanged is left alone, so that it is not compiled again.
cmake_minimum_required(VERSION 3.24)

foreach(var INPUT OUTPUT_DIR PARTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(READ "${INPUT}" text)
# Keep the generated text verbatim: no list splitting on semicolons.
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(includes "")
set(function "")
set(statements "")    # one entry per registration statement (a block joined with the call after it)
set(state "head")
set(pending "")
foreach(line IN LISTS lines)
  if(state STREQUAL "head")
    if(line MATCHES "^#include <")
      if(NOT line MATCHES "^#include <QtQml/")
        list(APPEND includes "${line}")
      endif()
    elseif(line MATCHES "^Q_QMLTYPE_EXPORT void (qml_register_types_[A-Za-z0-9_]+)\\(\\)$")
      set(function ${CMAKE_MATCH_1})
      set(state "open")
    endif()
  elseif(state STREQUAL "open")
    if(NOT line STREQUAL "{")
      message(FATAL_ERROR "${INPUT}: unexpected line after the function head: ${line}")
    endif()
    set(state "body")
  elseif(state STREQUAL "body")
    if(line STREQUAL "}")
      set(state "tail")
    elseif(line STREQUAL "")
    elseif(line STREQUAL "    {" OR NOT pending STREQUAL "")
      # A block (a namespace's meta type) belongs with the registration call after it.
      string(APPEND pending "${line}\n")
      if(line MATCHES "^    [a-zA-Z]" AND NOT line STREQUAL "    {")
        list(APPEND statements "${pending}")
        set(pending "")
      endif()
    else()
      list(APPEND statements "${line}\n")
    endif()
  elseif(line MATCHES "^static const QQmlModuleRegistration registration\\(\"([^\"]+)\", ${function}\\)@SEMICOLON@$")
    set(uri ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT DEFINED uri)
  message(FATAL_ERROR "${INPUT}: the registration function or the module registration was not found")
endif()

list(LENGTH statements count)
math(EXPR per_part "(${count} + ${PARTS} - 1) / ${PARTS}")
list(JOIN includes "\n" include_text)

function(write_if_changed path content)
  string(REPLACE "@SEMICOLON@" ";" content "${content}")
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

set(header "// Generated from ${INPUT} by cmake/split_type_registrations.cmake; do not edit.\n")
set(declarations "")
set(calls "")
foreach(part RANGE 1 ${PARTS})
  math(EXPR first "(${part} - 1) * ${per_part}")
  set(body "")
  if(first LESS count)
    math(EXPR last "${first} + ${per_part} - 1")
    if(last GREATER_EQUAL count)
      math(EXPR last "${count} - 1")
    endif()
    foreach(i RANGE ${first} ${last})
      list(GET statements ${i} statement)
      string(APPEND body "${statement}")
    endforeach()
  endif()
  write_if_changed("${OUTPUT_DIR}/registrations_part_${part}.cpp"
    "${header}#include <QtQml/qqml.h>\n\n${include_text}\n\nvoid ${function}_part${part}()\n{\n${body}}\n")
  string(APPEND declarations "void ${function}_part${part}();\n")
  string(APPEND calls "    ${function}_part${part}();\n")
endforeach()

write_if_changed("${OUTPUT_DIR}/registrations_main.cpp" "${header}#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

#if !defined(QT_STATIC)
#define Q_QMLTYPE_EXPORT Q_DECL_EXPORT
#else
#define Q_QMLTYPE_EXPORT
#endif

${declarations}
Q_QMLTYPE_EXPORT void ${function}()
{
${calls}}

static const QQmlModuleRegistration registration(\"${uri}\", ${function});
")
