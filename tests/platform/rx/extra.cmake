# The linker tests load the stand-in dimension-extension library.
add_dependencies(test_platform_rx fake_AcDimX24)
