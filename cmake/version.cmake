# The game's version: the tag of the commit built ("v1.0.0" gives 1.0.0), the nearest tag and
# the commit past it when untagged ("1.0.0-3-g1a2b3c4"), the release in CMakeLists.txt and the
# commit when the history has no tag ("1.0.0-g1a2b3c4"), "-dirty" after any of them for a
# changed tree, and the release alone for a source tree without git (a tarball).
#
# Included, it gives lootline_version(). Run as a script (cmake -DSOURCE_DIR=.. -DRELEASE=..
# -DOUTPUT=.. -P version.cmake), it writes OUTPUT, and only when the version changed, so that
# a build recompiles the one file that shows it only after a commit.

function(lootline_version source_dir release out_var)
  set(version ${release})
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${source_dir}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --match "v[0-9]*" --dirty
      WORKING_DIRECTORY ${source_dir} OUTPUT_VARIABLE described RESULT_VARIABLE failed
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed)
      string(REGEX REPLACE "^v" "" version "${described}")
    else()
      execute_process(COMMAND ${GIT_EXECUTABLE} describe --always --abbrev=7 --dirty
        WORKING_DIRECTORY ${source_dir} OUTPUT_VARIABLE commit RESULT_VARIABLE failed
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT failed)
        set(version "${release}-g${commit}")
      endif()
    endif()
  endif()
  set(${out_var} ${version} PARENT_SCOPE)
endfunction()

# The same version as a Debian package's: whatever follows the release goes after a '+', with
# dots for dashes, so that every commit after a release sorts after it.
function(lootline_package_version version out_var)
  if(version MATCHES "^([0-9][0-9.]*)-(.+)$")
    string(REPLACE "-" "." rest "${CMAKE_MATCH_2}")
    set(version "${CMAKE_MATCH_1}+${rest}")
  endif()
  set(${out_var} ${version} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  lootline_version(${SOURCE_DIR} ${RELEASE} version)
  file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
// Written at every build from the git history; do not edit.
constexpr const char* kBuildVersion = "@version@";
]] @ONLY)
endif()
