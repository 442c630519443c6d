# What an install puts where, for the per-user tarball and the Debian package alike (both are
# made by scripts/release.sh). Paths are relative to the install prefix: /usr for the package,
# the version's own folder for the tarball.
include(GNUInstallDirs)

string(TIMESTAMP LIMBERLY_RELEASE_DATE "%Y-%m-%d" UTC)
set(LIMBERLY_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(LAUNCHER "limberly")
set(packaging_out "${CMAKE_CURRENT_BINARY_DIR}/packaging")
configure_file(packaging/app.desktop.in "${packaging_out}/${LIMBERLY_APP_ID}.desktop" @ONLY)
configure_file(packaging/app.metainfo.xml.in "${packaging_out}/${LIMBERLY_APP_ID}.metainfo.xml" @ONLY)

# The tray process beside the program: each finds the other in its own folder.
install(TARGETS limberly limberly-tray RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${packaging_out}/${LIMBERLY_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${packaging_out}/${LIMBERLY_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon sizes the icon tool renders that the hicolor theme has folders for, and the drawing.
foreach(size 16 32 192 512)
  if(size LESS 100)
    set(png "${CMAKE_CURRENT_SOURCE_DIR}/../ui/public/favicon-${size}.png")
  else()
    set(png "${CMAKE_CURRENT_SOURCE_DIR}/../ui/public/icon-${size}.png")
  endif()
  install(FILES "${png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME "${LIMBERLY_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/../tools/icon/icon.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME "${LIMBERLY_APP_ID}.svg")

set(CPACK_PACKAGE_NAME "limberly")
set(CPACK_PACKAGE_VERSION "${LIMBERLY_PACKAGE_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Limberly developers")
set(CPACK_PACKAGE_CONTACT "The Limberly developers <hello@limberly.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "break reminder that walks you through short exercises")
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The first line is the synopsis; CPack indents the rest as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "break reminder that walks you through short exercises
Limberly counts a working period down, calls you to a break with a desktop
notification and a short tone, and walks you through timed exercise steps
from a catalog of 135 exercises, each drawn as a small anatomical figure.
It keeps a log of what you did today, continues the series across breaks,
and speaks English and Russian. Everything stays on your machine.")
# The web view plays the break's tone through GStreamer, which needs an audio output of its own
# (libwebkit2gtk only recommends one); dpkg-shlibdeps adds the libraries to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-pulseaudio | gstreamer1.0-plugins-good")
# Notifications need a notification server; any desktop brings one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session")
include(CPack)
