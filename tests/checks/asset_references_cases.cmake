# Runs the asset check (cmake/check_asset_references.cmake) on small trees made here, one per
# case, and fails when it passes a tree that names a missing asset or fails a sound one.
#
#   cmake -DCHECK=<check script> -DWORK=<scratch folder> -P asset_references_cases.cmake
cmake_minimum_required(VERSION 3.24)

set(failures "")

# check_case(NAME pass|fail [MESSAGE regex] [LISTS regex] [MISSING paths...] FILES path text...)
# Makes a tree with the assets assets/icons/ok.svg and assets/icons/battle/sword.svg, the
# folders "assets/icons/" and "assets/images/" (which is not there) listed, the given missing
# list and the given files under src/ (their texts hold no semicolon, which would split the
# argument list), and runs the check on it. MESSAGE is what a failure says, LISTS what the
# references file holds.
function(check_case name expect)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "MESSAGE;LISTS" "MISSING;FILES")
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/assets/icons/ok.svg" "<svg/>")
  file(WRITE "${root}/assets/icons/battle/sword.svg" "<svg/>")
  file(WRITE "${root}/folders.txt" "# folders\nassets/icons/\nassets/images/\n")
  string(REPLACE ";" "\n" missing "${arg_MISSING}")
  file(WRITE "${root}/missing.txt" "${missing}\n")
  set(files ${arg_FILES})
  while(files)
    list(POP_FRONT files path text)
    file(WRITE "${root}/src/${path}" "${text}\n")
  endwhile()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DSCAN=src -DPREFIXES=${root}/folders.txt
            -DMISSING=${root}/missing.txt -DOUTPUT=${root}/references.txt -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect STREQUAL "pass" AND NOT result EQUAL 0)
    set(failure "${name}: the check failed a sound tree:\n${out}")
  elseif(expect STREQUAL "fail" AND result EQUAL 0)
    set(failure "${name}: the check passed a tree it should fail")
  elseif(arg_MESSAGE AND NOT out MATCHES "${arg_MESSAGE}")
    set(failure "${name}: the check did not say \"${arg_MESSAGE}\":\n${out}")
  elseif(arg_LISTS)
    file(READ "${root}/references.txt" listed)
    if(NOT listed MATCHES "${arg_LISTS}")
      set(failure "${name}: the references do not hold \"${arg_LISTS}\":\n${listed}")
    endif()
  endif()
  if(failure)
    set(failures "${failures}${failure}\n" PARENT_SCOPE)
  endif()
endfunction()

check_case(view_names_missing_picture fail
  MESSAGE "page.qml: \"assets/icons/gone.svg\" does not exist"
  FILES page.qml "Image { source: \"qrc:/assets/icons/gone.svg\" }")
check_case(cpp_names_missing_picture fail
  MESSAGE "model.cpp: \"assets/images/gone.png\" does not exist"
  FILES model.cpp "auto p = QStringLiteral(\":/assets/images/gone.png\")")
check_case(views_name_existing_pictures pass
  LISTS "assets/icons/ok.svg\tsrc/a.qml src/b.cpp\n"
  FILES a.qml "Image { source: \"qrc:///assets/icons/ok.svg\" }"
        b.cpp "auto p = \"assets/icons/ok.svg\"")
check_case(missing_picture_in_comments_only pass
  FILES a.qml "// was \"qrc:/assets/icons/gone.svg\"\nItem {}"
        b.h "/* \"assets/icons/gone.svg\" */\nQString image // \"assets/x/<name>.png\"")
check_case(missing_picture_on_the_temporary_list pass
  MISSING assets/icons/later.svg
  FILES page.qml "Image { source: \"qrc:/assets/icons/later.svg\" }")
check_case(built_path_in_unlisted_folder fail
  MESSAGE "\"assets/icons/battle/\" builds asset paths at run time but is not a listed folder"
  FILES a.cpp "QStringLiteral(\"assets/icons/battle/\") + name")
check_case(built_path_in_missing_folder fail
  MESSAGE "the folder \"assets/images/\" does not exist"
  FILES a.cpp "QStringLiteral(\"assets/images/%1.png\").arg(stem)")
check_case(built_path_names_existing_file pass
  LISTS "assets/icons/\tsrc/menu.cpp\nassets/icons/ok.svg\tsrc/menu.cpp\n"
  FILES menu.cpp "entry(\"Edit\", \"ok.svg\")\nicon = QStringLiteral(\"qrc:/assets/icons/\") + name")
check_case(built_path_names_missing_file fail
  MESSAGE "menu.qml: \"gone.svg\" is in none of its folders"
  FILES menu.qml "model: [\"ok.svg\", \"gone.svg\"]\nsource: \"qrc:/assets/icons/\" + modelData")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
