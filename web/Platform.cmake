# The browser build (emcmake cmake ... -DBULLET_SOURCE_DIR=...): WebGL 2, the page's pointer, touch and key
# events and Web Audio through Emscripten in place of SDL2 and GLES; Bullet compiled here from its source.
# `./run web` sets it up and serves the page.

# The header-only libraries come from the system's include folder, one folder each (the whole of
# /usr/include would shadow Emscripten's own C library).
set(WEB_SYSTEM_INCLUDE ${CMAKE_BINARY_DIR}/system-include)
file(MAKE_DIRECTORY ${WEB_SYSTEM_INCLUDE})
foreach(dir glm nlohmann stb)
  if(NOT EXISTS ${WEB_SYSTEM_INCLUDE}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${WEB_SYSTEM_INCLUDE}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${WEB_SYSTEM_INCLUDE})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WEB_SYSTEM_INCLUDE})

# What this Emscripten's C++ library lacks of C++20 (<coroutine>, std::bit_cast, floating-point to_chars and
# from_chars) and its C library of Linux (renameat2).
# Each header of web/compat takes the place of the library's own and includes it.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
# The game's content reader reports bad files through exceptions.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

if(NOT BULLET_SOURCE_DIR)
  message(FATAL_ERROR "BULLET_SOURCE_DIR must name Bullet's source tree (./run web unpacks Debian's)")
endif()
# Bullet's own one-file-per-library sources, with the desktop package's precision (single).
add_library(bullet STATIC ${BULLET_SOURCE_DIR}/src/btLinearMathAll.cpp ${BULLET_SOURCE_DIR}/src/btBulletCollisionAll.cpp
  ${BULLET_SOURCE_DIR}/src/btBulletDynamicsAll.cpp)
target_include_directories(bullet SYSTEM PUBLIC ${BULLET_SOURCE_DIR}/src)
target_compile_options(bullet PRIVATE -w)
set(BULLET_INCLUDE ${BULLET_SOURCE_DIR}/src)
set(BULLET_LIBS bullet)

add_library(web_window INTERFACE)
target_link_options(web_window INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
set(WINDOW_LIBS web_window)
set(GL_LIBS "")
# Balancing sweeps spawn a process per career: desktop-only.
set(OTHER_PLATFORM_SOURCES "/(Sdl[A-Za-z]*|Window|WindowActivity|WindowFrontEnd|Sweep|main)\\.cpp$")

# The page: index.html, its script, the program and the packed content (the game's folder and the font).
function(add_web_page)
  add_executable(muzzlerush ${CMAKE_SOURCE_DIR}/src/app/WebMain.cpp)
  target_link_libraries(muzzlerush PRIVATE app muzzle_all)
  set_target_properties(muzzlerush PROPERTIES OUTPUT_NAME index SUFFIX .html)
  set(font /usr/share/fonts/truetype/dejavu)
  target_link_options(muzzlerush PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sENVIRONMENT=web -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=_main,_muzzle_status -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    -lidbfs.js "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${font}/DejaVuSans.ttf@${font}/DejaVuSans.ttf"
    "SHELL:--preload-file ${font}/DejaVuSans-Bold.ttf@${font}/DejaVuSans-Bold.ttf")
  set_property(TARGET muzzlerush APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/storage.js
    ${CMAKE_SOURCE_DIR}/web/shell.html)
endfunction()
