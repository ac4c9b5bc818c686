# Kestrine at home on a Linux desktop: its identity (application id, version,
# web address) in one place, its icons and desktop files.
# Included from the top-level CMakeLists.txt once kestrine_core and kestrine
# exist.

include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the icon and the AppStream
# component; the program tells Qt the same id.
set(KESTRINE_APP_ID "org.velmor.Kestrine")
set(KESTRINE_HOMEPAGE "https://www.velmor.org/kestrine/" CACHE STRING
    "The maker's web address, ending in /: shown by the about box, named by the package")

# The address lands in C++ strings, XML and package fields: keep it a plain URL.
if(NOT KESTRINE_HOMEPAGE MATCHES "^https?://[A-Za-z0-9._~:/?#@!$'()*+,;=%-]+/$")
    message(FATAL_ERROR "KESTRINE_HOMEPAGE must be an http(s) address ending in /, "
                        "without spaces, quotes, < > or &: ${KESTRINE_HOMEPAGE}")
endif()

set(KESTRINE_GENERATED "${CMAKE_BINARY_DIR}/generated")
configure_file(${CMAKE_SOURCE_DIR}/app/BuildInfo.h.in
               ${KESTRINE_GENERATED}/app/BuildInfo.h @ONLY)
target_include_directories(kestrine_core PUBLIC ${KESTRINE_GENERATED})

# Desktop entry and AppStream metadata, with the id and the address filled in.
set(KESTRINE_DESKTOP_DIR "${CMAKE_BINARY_DIR}/desktop")
set(KESTRINE_DESKTOP_FILE "${KESTRINE_DESKTOP_DIR}/${KESTRINE_APP_ID}.desktop")
set(KESTRINE_METAINFO_FILE "${KESTRINE_DESKTOP_DIR}/${KESTRINE_APP_ID}.metainfo.xml")
configure_file(${CMAKE_SOURCE_DIR}/resources/kestrine.desktop.in ${KESTRINE_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/kestrine.metainfo.xml.in ${KESTRINE_METAINFO_FILE}
               @ONLY)

# PNG sizes of the SVG icon for the hicolor theme, rendered at build time.
set(KESTRINE_ICON_SVG "${CMAKE_SOURCE_DIR}/resources/icons/kestrine.svg")
set(KESTRINE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KESTRINE_ICON_DIR "${CMAKE_BINARY_DIR}/icons/hicolor")
add_executable(render_icon ${CMAKE_SOURCE_DIR}/tools/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(render_icon PROPERTIES AUTOMOC OFF AUTOUIC OFF)
set(KESTRINE_ICON_PNGS "")
foreach(size ${KESTRINE_ICON_SIZES})
    list(APPEND KESTRINE_ICON_PNGS "${KESTRINE_ICON_DIR}/${size}x${size}/apps/${KESTRINE_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${KESTRINE_ICON_PNGS}
    COMMAND render_icon ${KESTRINE_ICON_SVG} ${KESTRINE_ICON_DIR} ${KESTRINE_APP_ID}
            ${KESTRINE_ICON_SIZES}
    DEPENDS render_icon ${KESTRINE_ICON_SVG}
    COMMENT "Rendering the application icon"
    VERBATIM)
add_custom_target(kestrine_icons ALL DEPENDS ${KESTRINE_ICON_PNGS})
