find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Packages REQUIRED sdl2 glesv2 egl bullet openal freetype2 pugixml fmt libcurl libcrypto stb)
find_library(Recast Recast REQUIRED)
find_library(Detour Detour REQUIRED)
find_library(DetourCrowd DetourCrowd REQUIRED)
find_library(TinyGltf tinygltf REQUIRED)

# What every file is compiled with. It is the same for all, so that they can share precompiled headers.
add_library(kestrow_common INTERFACE)
target_include_directories(kestrow_common INTERFACE src tools tests)
target_include_directories(kestrow_common SYSTEM INTERFACE ${Packages_INCLUDE_DIRS} /usr/include/recastnavigation
                           /usr/include/utf8cpp)
target_compile_definitions(kestrow_common INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT
                           $<$<BOOL:${KESTROW_CHECKED}>:KESTROW_CHECKED>)

add_library(kestrow_libraries INTERFACE)
target_link_libraries(kestrow_libraries INTERFACE ${Packages_LINK_LIBRARIES} ${Recast} ${Detour} ${DetourCrowd} ${TinyGltf}
                      Threads::Threads)
