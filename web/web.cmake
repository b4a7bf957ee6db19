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

# The art in fewer colours where the eye cannot tell (pngquant's quality 80 to 95); a picture
# that would lose more, or gain nothing, goes as it is.
find_program(PNGQUANT pngquant REQUIRED)
set(WEB_SPRITES ${CMAKE_BINARY_DIR}/sprites)
file(GLOB_RECURSE SPRITES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites/*.png)
set(WEB_SPRITE_FILES)
foreach(sprite ${SPRITES})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/assets/sprites ${sprite})
  set(out ${WEB_SPRITES}/${name})
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND sh -c "\"$0\" --quality 80-95 --skip-if-larger --strip --force --output \"$1\" \"$2\" || cp \"$2\" \"$1\""
            ${PNGQUANT} ${out} ${sprite}
    DEPENDS ${sprite} VERBATIM)
  list(APPEND WEB_SPRITE_FILES ${out})
endforeach()
add_custom_target(lootline_web_sprites DEPENDS ${WEB_SPRITE_FILES})
add_dependencies(lootline lootline_web_sprites)

file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET lootline APPEND PROPERTY LINK_DEPENDS
  ${WEB_ASSETS} ${WEB_FONT_FILES} ${WEB_SPRITE_FILES} ${CMAKE_SOURCE_DIR}/web/page.js
  ${CMAKE_SOURCE_DIR}/web/screen.js ${CMAKE_SOURCE_DIR}/web/render_scale.js)
target_link_options(lootline PRIVATE
  -fexceptions
  # The frame loop and the runner stay as on the desktop: the wasm gives way to the browser
  # at each frame, and a file sync waits until IndexedDB holds the data.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432
  -sEXIT_RUNTIME -sFORCE_FILESYSTEM -lidbfs.js
  # SDL's audio calls these from JavaScript, where the linker does not see them.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.txt
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/screen.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/render_scale.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/scenes@/assets/scenes"
  "SHELL:--preload-file ${WEB_SPRITES}@/assets/sprites"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sounds@/assets/sounds"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/scripts@/assets/scripts"
  "SHELL:--preload-file ${WEB_FONTS}@/assets/fonts")
set_target_properties(lootline PROPERTIES SUFFIX ".js")

# The page and what lets a phone install it and play offline.
foreach(file index.html manifest.webmanifest service-worker.js icon.svg)
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()
file(COPY ${CMAKE_SOURCE_DIR}/assets/scripts DESTINATION ${CMAKE_BINARY_DIR})
