# The installed layout, Debian's games layout: games/gullwake finds its data in
# ../share/games/gullwake/data. `cmake --install` lays it out under any prefix; CPack makes the
# Debian package of it under /usr (cpack -G DEB in a build folder of the package preset).
set(GW_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(GW_GENERATED ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${GW_GENERATED})

# The application icon, drawn by the game's own sprite art at build time at each size the
# desktop picks from; the scalable one is the same picture by hand in SVG.
add_executable(gw_make_icon ${CMAKE_SOURCE_DIR}/app/icon/MakeIcon.cpp)
target_compile_options(gw_make_icon PRIVATE ${GW_WARNINGS})
target_link_libraries(gw_make_icon PRIVATE gw_game)
set(GW_ICON_FILES)
foreach(size 48 64 128 256)
  set(icon ${GW_GENERATED}/icons/${size}x${size}/gullwake.png)
  add_custom_command(OUTPUT ${icon} COMMAND ${CMAKE_COMMAND} -E make_directory ${GW_GENERATED}/icons/${size}x${size}
    COMMAND gw_make_icon ${icon} ${size} DEPENDS gw_make_icon COMMENT "Drawing the ${size}x${size} application icon")
  list(APPEND GW_ICON_FILES ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${GW_PACKAGING}/gullwake.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual page, written from the command line's own tables; compressed as Debian wants it.
add_executable(gw_make_man ${CMAKE_SOURCE_DIR}/app/man/MakeMan.cpp)
target_compile_options(gw_make_man PRIVATE ${GW_WARNINGS})
target_link_libraries(gw_make_man PRIVATE gw_app)
set(GW_MAN ${GW_GENERATED}/gullwake.6.gz)
add_custom_command(OUTPUT ${GW_MAN}
  COMMAND gw_make_man ${GW_GENERATED}/gullwake.6
  COMMAND gzip -9nf ${GW_GENERATED}/gullwake.6
  DEPENDS gw_make_man COMMENT "Writing the manual page gullwake(6)")

# The package's changelog, with the maintainer of this build.
set(GW_PACKAGE_MAINTAINER "The Gullwake developers <maintainers@gullwake.example>" CACHE STRING
  "Name <address> of whoever packages this build: the Maintainer field and the changelog's signature")
configure_file(${GW_PACKAGING}/changelog.in ${GW_GENERATED}/changelog @ONLY)
set(GW_CHANGELOG ${GW_GENERATED}/changelog.gz)
add_custom_command(OUTPUT ${GW_CHANGELOG}
  COMMAND gzip -9n -c ${GW_GENERATED}/changelog > ${GW_CHANGELOG}
  DEPENDS ${GW_GENERATED}/changelog COMMENT "Compressing the changelog")
add_custom_target(gw_package_files ALL DEPENDS ${GW_ICON_FILES} ${GW_MAN} ${GW_CHANGELOG})

install(TARGETS gullwake RUNTIME DESTINATION games)
# A stripped install (CPack's) also drops the compilers' .comment notes, as Debian's own strip does.
if(CMAKE_OBJCOPY)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/gullwake\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/games/gullwake/data)
install(FILES ${GW_PACKAGING}/gullwake.desktop DESTINATION share/applications)
install(FILES ${GW_PACKAGING}/org.gullwake.Gullwake.metainfo.xml DESTINATION share/metainfo)
install(FILES ${GW_MAN} DESTINATION share/man/man6)
install(FILES ${GW_PACKAGING}/copyright ${GW_CHANGELOG} DESTINATION share/doc/gullwake)

# The Debian package.
set(CPACK_PACKAGE_NAME gullwake)
set(CPACK_PACKAGE_VENDOR "The Gullwake developers")
set(CPACK_PACKAGE_CONTACT "${GW_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "naval action game: sail, fight pirates, capture islands")
# The long description, one line of the control file per line here ("." is a blank line).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Gullwake is a single-player naval action game. You command a sailing ship
on a large sea dotted with islands: fire broadside cannons at pirates,
island towers and sea monsters, capture islands and defend them against
raids, loot sunk ships, trade at island markets, fish, and upgrade your
ship. A minimap, a world map and a fog of war show the way.
.
Progress is stored after every change. The game also runs headless, for a
number of frames or from a script of JSON commands.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)          # the run-time libraries, found by dpkg-shlibdeps
# The font the interface draws with (by its file path), and xdg-open for the links the game opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)
