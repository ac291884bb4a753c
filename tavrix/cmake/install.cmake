# cmake --install: the tools (the component Tavrix), their READMEs, and the CMake package Tavrix
# (find_package(Tavrix): Tavrix::tavrix, Tavrix::tavcheck, Tavrix::wltdump and tavrix_add_texts).
# The tools' own folders add them to the export set TavrixTargets; the package's version is
# tavrix's.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TAVRIX_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tavrix)
install(TARGETS tavrix EXPORT TavrixTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT Tavrix)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tavrix COMPONENT Tavrix)
install(EXPORT TavrixTargets NAMESPACE Tavrix:: DESTINATION ${TAVRIX_PACKAGE_DIR}
        COMPONENT Tavrix)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TavrixConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/TavrixConfig.cmake INSTALL_DESTINATION ${TAVRIX_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TavrixConfigVersion.cmake
  VERSION ${TAVRIX_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TavrixConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/TavrixConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/TavrixTexts.cmake
        DESTINATION ${TAVRIX_PACKAGE_DIR} COMPONENT Tavrix)
