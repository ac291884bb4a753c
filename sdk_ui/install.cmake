# cmake --install: the library, the public header and a package config, so that a host project
# can find_package(SdkUi) and link SdkUi::sdk_ui.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS sdk_ui EXPORT SdkUiTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES include/sdkui/sdkui.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sdkui)
install(EXPORT SdkUiTargets NAMESPACE SdkUi:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/SdkUi)

configure_package_config_file(SdkUiConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/SdkUiConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/SdkUi)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/SdkUiConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/SdkUiConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/SdkUiConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/SdkUi)
