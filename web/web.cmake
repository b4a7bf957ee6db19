# The browser build (make web): lootline.js, .wasm and .data from the same sources and
# scenes as the desktop game, beside our own page, manifest and service worker.

# The fonts, cut down to the scripts the game writes and a player may type: Latin with the
# Turkish letters, Cyrillic, punctuation, and the rouble sign.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
set(FONT_GLYPHS "U+0020-007E,U+00A0-017F,U+0400-04FF,U+2010-205E,U+20BD,U+2116")
set(WEB_FONT_FILES)
foreach(font DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${WEB_FONTS}/${font}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_FONTS}
    COMMAND ${PYFTSUBSET} /usr/share/fonts/truetype/dejavu/${font}.ttf --unicodes=${FONT_GLYPHS}
            --no-hinting --desubroutinize --layout-features= --output-file=${WEB_FONTS}/${font}.ttf
    DEPENDS /usr/share/fonts/truetype/dejavu/${font}.ttf VERBATIM)
  list(APPEND WEB_FONT_FILES ${WEB_FONTS}/${font}.ttf)
endforeach()
add_custom_target(lootline_web_fonts DEPENDS ${WEB_FONT_FILES})
add_dependencies(lootline lootline_web_fonts)

# The art in fewer colours where the eye cannot tell (pngquant's quality 80 to 95; 60 to 80 for
# the item pictures, which side by side at their size show no difference); a picture that
# would lose more, or gain nothing, goes as it is. The pictures and sounds of the first
# download (web/first-download.txt) go in first/, those of the next (web/next-download.txt) in
# next/, the rest in rest/; the page downloads the next and then the rest once the first is in.
find_program(PNGQUANT pngquant REQUIRED)
find_program(PNGTOPNM pngtopnm REQUIRED)
find_program(CJPEG cjpeg REQUIRED)
set(WEB_PACKAGES ${CMAKE_BINARY_DIR}/packages)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/first-download.txt
  ${CMAKE_SOURCE_DIR}/web/next-download.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/web/first-download.txt FIRST_DOWNLOAD REGEX "^[^#]")
file(STRINGS ${CMAKE_SOURCE_DIR}/web/next-download.txt NEXT_DOWNLOAD REGEX "^[^#]")
# web_part(VAR ASSET): first, next or rest, for ASSET as the lists name it (sounds/click).
function(web_part var asset)
  if(asset IN_LIST FIRST_DOWNLOAD)
    set(${var} first PARENT_SCOPE)
  elseif(asset IN_LIST NEXT_DOWNLOAD)
    set(${var} next PARENT_SCOPE)
  else()
    set(${var} rest PARENT_SCOPE)
  endif()
endfunction()
# web_package(PART FILE PATH): the built FILE into that package, as PATH in the game's files;
# each file by name, so that one that moved from one package to another leaves none behind.
function(web_package part file path)
  if(part STREQUAL first)
    set(WEB_FIRST_PRELOADS ${WEB_FIRST_PRELOADS} "SHELL:--preload-file ${file}@${path}" PARENT_SCOPE)
  elseif(part STREQUAL next)
    set(WEB_NEXT_PRELOADS ${WEB_NEXT_PRELOADS} ${file}@${path} PARENT_SCOPE)
  else()
    set(WEB_REST_PRELOADS ${WEB_REST_PRELOADS} ${file}@${path} PARENT_SCOPE)
  endif()
endfunction()
file(GLOB_RECURSE SPRITES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites/*.png)
set(WEB_SPRITE_FILES)
foreach(sprite ${SPRITES})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/assets/sprites ${sprite})
  string(REGEX REPLACE "\\.png$" "" sprite_name ${name})
  web_part(part sprites/${sprite_name})
  if(name MATCHES "^ui/backgrounds/")
    # The backgrounds are opaque, and fine gradients: as JPEG (quality 85) a third of their
    # size, and closer to the drawing than in fewer colours.
    string(REGEX REPLACE "\\.png$" ".jpg" name ${name})
    set(quality)
    set(convert sh -c "\"$0\" \"$3\" | \"$1\" -quality 85 -optimize -outfile \"$2\"" ${PNGTOPNM} ${CJPEG})
  else()
    set(quality 80-95)
    if(name MATCHES "^items/")
      set(quality 60-80)
    endif()
    set(convert sh -c "\"$0\" --quality $3 --skip-if-larger --strip --force --output \"$1\" \"$2\" || cp \"$2\" \"$1\""
        ${PNGQUANT})
  endif()
  set(out ${WEB_PACKAGES}/${part}/sprites/${name})
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${convert} ${out} ${sprite} ${quality}
    DEPENDS ${sprite} VERBATIM)
  list(APPEND WEB_SPRITE_FILES ${out})
  web_package(${part} ${out} /assets/sprites/${name})
endforeach()
add_custom_target(lootline_web_sprites DEPENDS ${WEB_SPRITE_FILES})
add_dependencies(lootline lootline_web_sprites)

# The sounds as Ogg Vorbis, a tenth of their WAV size; the mixer reads either under the same
# sound name.
find_program(OGGENC oggenc REQUIRED)
file(GLOB SOUNDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.wav)
set(WEB_SOUND_FILES)
foreach(sound ${SOUNDS})
  get_filename_component(name ${sound} NAME_WE)
  web_part(part sounds/${name})
  set(out ${WEB_PACKAGES}/${part}/sounds/${name}.ogg)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_PACKAGES}/${part}/sounds
    COMMAND ${OGGENC} --quiet --quality 3 --output ${out} ${sound}
    DEPENDS ${sound} VERBATIM)
  list(APPEND WEB_SOUND_FILES ${out})
  web_package(${part} ${out} /assets/sounds/${name}.ogg)
endforeach()
add_custom_target(lootline_web_sounds DEPENDS ${WEB_SOUND_FILES})
add_dependencies(lootline lootline_web_sounds)

file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET lootline APPEND PROPERTY LINK_DEPENDS
  ${WEB_ASSETS} ${WEB_FONT_FILES} ${WEB_SPRITE_FILES} ${WEB_SOUND_FILES} ${CMAKE_SOURCE_DIR}/web/page.js
  ${CMAKE_SOURCE_DIR}/web/never-waiting.txt
  ${CMAKE_SOURCE_DIR}/web/screen.js ${CMAKE_SOURCE_DIR}/web/render_scale.js)
target_link_options(lootline PRIVATE
  -fexceptions
  # The frame loop and the runner stay as on the desktop: the wasm gives way to the browser
  # at each frame, and a file sync waits until IndexedDB holds the data.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  # Only the code on the way to a wait needs the code that pauses and resumes it. These
  # libraries never hold a wait below them: none calls back into the game's code that saves
  # (Box2D's and FreeType's callbacks are the engine's, which only gather what they are told),
  # SDL is told never to wait (engine/sdl/sdl_services.cpp), and the standard streams and
  # locales call only their own buffers and facets (the game defines none). SQLite is built
  # never to sync (scripts/setup-web) and calls none of the game's code; the stores sync after
  # it returns (engine/services/store_sync.h). Its functions are listed by name as 3.40.1 has
  # them once inlined: a name that goes stale costs only size, and emcc warns of it.
  "SHELL:-sASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/web/never-waiting.txt"
  # The final pass over the whole wasm, for size as the compiler's (make web).
  -Oz
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432
  -sEXIT_RUNTIME -sFORCE_FILESYSTEM -lidbfs.js
  # Nothing is evaluated from strings, so that the page's policy can forbid it.
  -sDYNAMIC_EXECUTION=0
  # SDL's audio calls these from JavaScript, where the linker does not see them.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.txt
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/screen.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/render_scale.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/scenes@/assets/scenes"
  ${WEB_FIRST_PRELOADS}
  "SHELL:--preload-file ${WEB_FONTS}@/assets/fonts")
set_target_properties(lootline PROPERTIES SUFFIX ".js")
# The pause-and-resume code comes after emcc's size pass over the wasm, tidied only locally:
# one more size pass, repeated while it still gains, takes 0.3 MB more off the 5.9 (35 KB
# compressed).
find_program(WASM_OPT wasm-opt REQUIRED)
add_custom_command(TARGET lootline POST_BUILD
  COMMAND ${WASM_OPT} --mvp-features --enable-mutable-globals --zero-filled-memory -Oz --converge
          ${CMAKE_BINARY_DIR}/lootline.wasm -o ${CMAKE_BINARY_DIR}/lootline.wasm VERBATIM)

find_program(PYTHON python3 REQUIRED)
# The pictures and sounds that follow the first frame, as two packages, lootline-next.data
# and lootline-rest.data, each with its table of contents (lootline-PART.js.metadata), which
# the page reads; the packager's own loader goes unused.
set(WEB_LATER_PACKAGES)
foreach(part next rest)
  string(TOUPPER ${part} PART)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/lootline-${part}.data ${CMAKE_BINARY_DIR}/lootline-${part}.js.metadata
    COMMAND ${PYTHON} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${CMAKE_BINARY_DIR}/lootline-${part}.data
            --preload ${WEB_${PART}_PRELOADS} --separate-metadata
            --js-output=${CMAKE_BINARY_DIR}/lootline-${part}.js
    DEPENDS ${WEB_SPRITE_FILES} ${WEB_SOUND_FILES} VERBATIM)
  list(APPEND WEB_LATER_PACKAGES ${CMAKE_BINARY_DIR}/lootline-${part}.data)
endforeach()

# The folder to serve, dist/: the game, our page, and what lets a phone install it and play
# offline, each large file precompressed beside itself.
find_program(NODE node REQUIRED)
set(WEB_PAGE_FILES index.html page.css start.js service-worker.js manifest.webmanifest icon.svg SERVING.md dist.mjs)
list(TRANSFORM WEB_PAGE_FILES PREPEND ${CMAKE_SOURCE_DIR}/web/)
file(GLOB WEB_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scripts/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/index.html
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/scripts ${CMAKE_BINARY_DIR}/scripts
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/web/dist.mjs ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/dist
  DEPENDS lootline ${WEB_LATER_PACKAGES} ${WEB_PAGE_FILES} ${WEB_SCRIPTS} VERBATIM)
add_custom_target(lootline_web_dist ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/index.html)

# The benchmark's floor: an empty SDL2 page, in floor/.
add_executable(lootline_web_floor ${CMAKE_SOURCE_DIR}/web/empty_page.cpp)
target_link_libraries(lootline_web_floor PRIVATE SDL2::SDL2)
target_link_options(lootline_web_floor PRIVATE "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/empty_page.js")
set_target_properties(lootline_web_floor PROPERTIES OUTPUT_NAME floor SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/floor)
file(WRITE ${CMAKE_BINARY_DIR}/floor/index.html
  "<!doctype html><title>floor</title><canvas id=\"canvas\"></canvas><script src=\"floor.js\"></script>\n")
