# Every outside library, as a target named dep::<name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(quor_pkg_dependency name)
  pkg_check_modules(pkg_${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::pkg_${name})
endfunction()

# For libraries whose packages bring no pkg-config file, or one that links more than we use.
function(quor_plain_dependency name)
  cmake_parse_arguments(arg "" "HEADER;HEADER_FOLDER" "LIBRARIES" ${ARGN})
  add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
  find_path(${name}_include ${arg_HEADER} PATH_SUFFIXES ${arg_HEADER_FOLDER} REQUIRED)
  target_include_directories(dep::${name} INTERFACE ${${name}_include})
  foreach(library IN LISTS arg_LIBRARIES)
    find_library(${library}_library ${library} REQUIRED)
    target_link_libraries(dep::${name} INTERFACE ${${library}_library})
  endforeach()
endfunction()

quor_pkg_dependency(benchmark benchmark)
quor_pkg_dependency(cli11 CLI11)
quor_pkg_dependency(crypto libcrypto)
quor_pkg_dependency(curl libcurl)
quor_pkg_dependency(epoxy epoxy)
quor_pkg_dependency(ffmpeg libavcodec libavformat libavutil libswresample libswscale)
quor_pkg_dependency(fmt fmt)
quor_pkg_dependency(glm glm)
quor_pkg_dependency(gtest gtest gmock)
quor_pkg_dependency(httplib cpp-httplib)
quor_pkg_dependency(pango pangocairo harfbuzz fontconfig)
quor_pkg_dependency(png libpng)
quor_pkg_dependency(poppler poppler-cpp)
quor_pkg_dependency(pugixml pugixml)
quor_pkg_dependency(rapidjson RapidJSON)
quor_pkg_dependency(sdl sdl2)
quor_pkg_dependency(spdlog spdlog)
quor_pkg_dependency(tinygltf tinygltf)
quor_pkg_dependency(turbojpeg libturbojpeg)
quor_pkg_dependency(zip libzip)
quor_pkg_dependency(zxing zxing)

quor_plain_dependency(bullet HEADER btBulletCollisionCommon.h HEADER_FOLDER bullet
                      LIBRARIES BulletCollision LinearMath)
quor_plain_dependency(mcrypt HEADER mcrypt.h LIBRARIES mcrypt)
quor_plain_dependency(opencv HEADER opencv2/core.hpp HEADER_FOLDER opencv4
                      LIBRARIES opencv_calib3d opencv_core opencv_features2d opencv_flann opencv_imgproc
                                opencv_video)

# RapidJSON's empty stack computes offsets from a null pointer, which it never reads through.
target_compile_options(PkgConfig::pkg_rapidjson INTERFACE -fno-sanitize=pointer-overflow)
