# The layer rules, checked on every include of the tree's own sources:
#  - a folder includes only its own headers and those of the folders listed
#    before it in DORVAN_LAYERS (the top CMakeLists.txt), never one after it;
#  - a business folder (every folder after `server` but the executables and
#    the benchmark) never includes the engine or the server side: it talks to
#    the database through ado only;
#  - Qt is included only by the screen front end (platform/forms_qt) and the
#    executables: no window's code knows which front end is in front of it.
# Run by ctest (test `layers`):
#   cmake -DROOT=<tree> -DLAYERS=<a,b,c> -P scripts/check_layers.cmake
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "check_layers: ROOT and LAYERS are required")
endif()
string(REPLACE "," ";" LAYERS "${LAYERS}")

# Which layer an include's first path component names: a business folder by
# its own name ("core/data/x.h"), a platform library by the folder under its
# include/ ("vb/variant.h" is platform/vb).
set(index 0)
set(server_index -1)
foreach(layer IN LISTS LAYERS)
  set(rank_${layer} ${index})
  if(layer MATCHES "^platform/")
    file(GLOB published LIST_DIRECTORIES true RELATIVE ${ROOT}/${layer}/include ${ROOT}/${layer}/include/*)
    foreach(name IN LISTS published)
      if(IS_DIRECTORY ${ROOT}/${layer}/include/${name})
        set(owner_${name} ${layer})
      endif()
    endforeach()
  else()
    set(owner_${layer} ${layer})
  endif()
  if(layer STREQUAL "server")
    set(server_index ${index})
  endif()
  math(EXPR index "${index} + 1")
endforeach()

set(faults "")
set(checked 0)
foreach(layer IN LISTS LAYERS)
  if(NOT IS_DIRECTORY ${ROOT}/${layer})
    continue()
  endif()
  set(business FALSE)
  if(rank_${layer} GREATER server_index AND NOT layer STREQUAL "apps" AND NOT layer STREQUAL "bench")
    set(business TRUE)
  endif()
  file(GLOB_RECURSE sources ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">/]+/")
    file(RELATIVE_PATH shown ${ROOT} ${source})
    if(NOT layer STREQUAL "platform/forms_qt" AND NOT layer STREQUAL "apps")
      file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*>|forms_qt/)")
      foreach(line IN LISTS qt_includes)
        list(APPEND faults "${shown}: includes the screen front end or Qt (${line}); only platform/forms_qt and apps do")
      endforeach()
    endif()
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" path "${line}")
      string(REGEX REPLACE "/.*$" "" first "${path}")
      if(NOT DEFINED owner_${first})
        continue()
      endif()
      set(target ${owner_${first}})
      if(rank_${target} GREATER rank_${layer})
        list(APPEND faults "${shown}: includes \"${path}\" of ${target}, a layer above ${layer}")
      elseif(business AND (target STREQUAL "platform/engine" OR target STREQUAL "server"))
        list(APPEND faults "${shown}: a business file includes \"${path}\" of ${target} (a business file reaches the database through ado only)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults n)
  string(REPLACE ";" "\n  " listing "${faults}")
  message(FATAL_ERROR "${n} include(s) against the layers:\n  ${listing}")
endif()
message(STATUS "layers: ${checked} files, every include points down")
