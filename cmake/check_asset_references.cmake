# The pictures, animations and other files of assets/ that the sources name, checked and
# listed: a view that names a picture the project does not have fails the build here, rather
# than drawing a blank where the picture should be.
#
#   cmake -DROOT=<source folder> -DSCAN=<folder,folder...> -DPREFIXES=<file> -DMISSING=<file>
#         -DOUTPUT=<file> -P cmake/check_asset_references.cmake
#
# Every QML, JavaScript and C++ file under the SCAN folders (relative to ROOT) is read; in its
# string literals (comments left out):
# - a whole path ("assets/icons/x.svg", "qrc:/assets/...", ":/assets/...") must be a file
#   under ROOT, unless the MISSING file lists it (pictures still being drawn);
# - a path built at run time ends at the folder its names are added to ("assets/icons/" + n,
#   "assets/images/%1.png"): that folder must be listed in the PREFIXES file and exist;
# - in a file that builds such paths, a literal that is only a file name ("edit_post.svg")
#   must be a file in one of that file's folders.
# OUTPUT receives the references: each path (a folder ends with "/"), a tab and the files that
# name it. It is written only when its text changes.
cmake_minimum_required(VERSION 3.24)

foreach(var ROOT SCAN PREFIXES MISSING OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

# A list file: one entry a line, "#" starts a comment.
function(read_list_file file out)
  set(entries "")
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "#.*$" "" line "${line}")
      string(STRIP "${line}" line)
      if(NOT line STREQUAL "")
        list(APPEND entries "${line}")
      endif()
    endforeach()
  endif()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" SCAN "${SCAN}")
read_list_file("${PREFIXES}" allowed_prefixes)
read_list_file("${MISSING}" allowed_missing)

set(sources "")
foreach(dir IN LISTS SCAN)
  file(GLOB_RECURSE found RELATIVE "${ROOT}"
    "${ROOT}/${dir}/*.qml" "${ROOT}/${dir}/*.js" "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.h")
  list(APPEND sources ${found})
endforeach()
list(SORT sources)

set(errors "")
set(references "")        # every path named, once
set(still_missing "")     # the listed missing files that are still missing
foreach(source IN LISTS sources)
  file(READ "${ROOT}/${source}" text)
  # Comments go: a "//" at a line's start or after a blank (never the one of "qrc:///"), and
  # block comments.
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  string(REGEX REPLACE "(^|[ \t\n])//[^\n]*" "\\1" text "${text}")
  string(REGEX MATCHALL "\"(qrc:/+|:/)?assets/[^\"\n]*\"" named "${text}")
  set(folders "")
  foreach(literal IN LISTS named)
    string(REGEX REPLACE "^\"(qrc:/+|:/)?(assets/[^\"]*)\"$" "\\2" path "${literal}")
    if(path MATCHES "%")
      # "assets/images/%1.png": the folder before the first place holder.
      string(REGEX REPLACE "%.*$" "" path "${path}")
      string(FIND "${path}" "/" last_slash REVERSE)
      math(EXPR folder_length "${last_slash} + 1")
      string(SUBSTRING "${path}" 0 ${folder_length} path)
    endif()
    if(path MATCHES "/$")
      list(APPEND folders "${path}")
      if(NOT path IN_LIST allowed_prefixes)
        list(APPEND errors "${source}: \"${path}\" builds asset paths at run time but is not a listed folder (${PREFIXES})")
      elseif(NOT IS_DIRECTORY "${ROOT}/${path}")
        list(APPEND errors "${source}: the folder \"${path}\" does not exist")
      endif()
    elseif(NOT EXISTS "${ROOT}/${path}" OR IS_DIRECTORY "${ROOT}/${path}")
      if(path IN_LIST allowed_missing)
        list(APPEND still_missing "${path}")
      else()
        list(APPEND errors "${source}: \"${path}\" does not exist")
      endif()
    endif()
    list(APPEND references "${path}")
    list(APPEND users_of_${path} "${source}")
  endforeach()
  # File names that such a file adds to its folders.
  list(REMOVE_DUPLICATES folders)
  if(folders)
    string(REGEX MATCHALL "\"[A-Za-z0-9_.-]+\\.(svg|png|jpg|jpeg|gif|json|webp)\"" names "${text}")
    foreach(name IN LISTS names)
      string(REPLACE "\"" "" name "${name}")
      set(found_in "")
      foreach(folder IN LISTS folders)
        if(EXISTS "${ROOT}/${folder}${name}" AND NOT found_in)
          set(found_in "${folder}${name}")
        endif()
      endforeach()
      if(found_in)
        list(APPEND references "${found_in}")
        list(APPEND users_of_${found_in} "${source}")
      else()
        set(first_choice "")
        list(GET folders 0 first_choice)
        if("${first_choice}${name}" IN_LIST allowed_missing)
          list(APPEND still_missing "${first_choice}${name}")
        else()
          string(REPLACE ";" ", " in_folders "${folders}")
          list(APPEND errors "${source}: \"${name}\" is in none of its folders (${in_folders})")
        endif()
      endif()
    endforeach()
  endif()
endforeach()

# A listed missing file that has since been drawn, or that nothing names any more, can leave
# the list.
foreach(path IN LISTS allowed_missing)
  if(EXISTS "${ROOT}/${path}")
    message(STATUS "${path} exists now: take it off ${MISSING}")
  elseif(NOT path IN_LIST still_missing)
    message(STATUS "${path} is named nowhere: take it off ${MISSING}")
  endif()
endforeach()

if(errors)
  list(REMOVE_DUPLICATES errors)
  list(LENGTH errors count)
  string(REPLACE ";" "\n  " errors "${errors}")
  message(FATAL_ERROR "${count} asset reference(s) name nothing the project has:\n  ${errors}\n"
    "Draw the missing file under assets/ (its sources under assets/sources/), or correct the name.")
endif()

list(REMOVE_DUPLICATES references)
list(SORT references)
set(out "")
foreach(path IN LISTS references)
  set(users "${users_of_${path}}")
  list(REMOVE_DUPLICATES users)
  string(REPLACE ";" " " users "${users}")
  string(APPEND out "${path}\t${users}\n")
endforeach()
set(previous "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL out)
  file(WRITE "${OUTPUT}" "${out}")
endif()
