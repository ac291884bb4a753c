# cmake --install: the library, the codec for C++ hosts, the public headers (with the screens'
# builders written from their declarations), the wire format and the reference of every screen, the
# programs for hosts (the preview, the picture check), a CMake package (find_package(SdkUi):
# SdkUi::sdk_ui, SdkUi::codec, and SdkUi::preview and SdkUi::picture_check as imported programs)
# and pkg-config files ("sdkui" for the C interface, "sdkui-cpp" for the C++ binding with the
# codec).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# A program of the package, installed to bin/ and exported as SdkUi::TARGET. It finds the module's
# library from where it is installed.
function(sdkui_install_program target)
  include(GNUInstallDirs)  # the folders, in the program's own directory too
  file(RELATIVE_PATH library_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${library_from_program}")
  install(TARGETS ${target} EXPORT SdkUiTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

install(TARGETS sdk_ui sdkui_codec EXPORT SdkUiTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
  include/sdkui/sdkui.h
  include/sdkui/sdkui_automation.h
  include/sdkui/method_codec.h
  include/sdkui/sdkui.hpp
  include/sdkui/sdkui_automation.hpp
  ${SDKUI_SCREENS_HPP}
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sdkui)
install(FILES doc/wire-format.md ${SDKUI_REFERENCE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/sdkui)
install(EXPORT SdkUiTargets NAMESPACE SdkUi:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/SdkUi)

configure_package_config_file(SdkUiConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/SdkUiConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/SdkUi)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/SdkUiConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/SdkUiConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/SdkUiConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/SdkUi)

# The .pc files find the prefix from their own folder, so that the installed tree can move.
string(REGEX MATCHALL "[^/]+" pc_levels "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
set(SDKUI_PC_PREFIX "\${pcfiledir}")
foreach(level ${pc_levels})
  string(APPEND SDKUI_PC_PREFIX "/..")
endforeach()
foreach(pc sdkui sdkui-cpp)
  configure_file(${pc}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
