# Fails when an include crosses the layers the wrong way:
#   core, l10n   include only core and l10n
#   shared       includes core, l10n and shared
#   features/X   includes core, l10n, shared and features/X (no other feature)
#   root, host   include anything
# Run: cmake -DSOURCE_DIR=<repo>/src -P tests/checks/layering.cmake
#
# Feature pairs that still depend on each other are listed below; each is a debt to pay
# (move the shared piece down to core or shared, or hand it over through an interface in the
# registry). No new pair may be added.
set(KNOWN_FEATURE_EDGES
  "app_layout->profile"      # the drawer reads the current user's profile
  "splash->app_layout"       # the splash page reads the layout's first-run state
  "splash->profile"          # the splash route shares the current-user holder
  "profile->app_layout"      # the profile page follows the layout holder
  "register->login"          # registration hands the inviter to the sign-in holder
  "register->profile"        # the user-name check reuses the profile repository
  "otp->login"               # the verification code page signs in through the sign-in holder
  "users_questions->forum"   # a member's answers page uses the forum's member holder
  "forum->profile"           # the forum's member profile carries the profile's answers
  "invite_friends->profile"  # the invitation link takes the current user's name
  "change_password->forget_password" # the change page reuses the recovery page's form fields
)

cmake_minimum_required(VERSION 3.24)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(violations "")
foreach(rel IN LISTS sources)
  if(rel MATCHES "^(core|l10n)/")
    set(allowed "^(core|l10n)/")
    set(layer "core")
  elseif(rel MATCHES "^shared/")
    set(allowed "^(core|l10n|shared)/")
    set(layer "shared")
  elseif(rel MATCHES "^features/([^/]+)/")
    set(feature ${CMAKE_MATCH_1})
    set(allowed "^(core|l10n|shared|features/${feature})/")
    set(layer "feature")
  else()
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${rel} includes REGEX "^#include \"[a-z_0-9]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
    if(target MATCHES "${allowed}")
      continue()
    endif()
    if(layer STREQUAL "feature" AND target MATCHES "^features/([^/]+)/")
      if("${feature}->${CMAKE_MATCH_1}" IN_LIST KNOWN_FEATURE_EDGES)
        continue()
      endif()
    endif()
    list(APPEND violations "${rel} includes ${target}")
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the layers (see tests/checks/layering.cmake):\n  ${text}")
endif()
message(STATUS "layers: no include against the layers")
