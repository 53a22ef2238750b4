# The renderer's fuzz targets, included once sunaro_render is in the build.
sunaro_fuzzer(fuzz_joyo_kanji joyo_kanji_fuzzer.cpp DEPS sunaro_render)
sunaro_fuzzer(fuzz_japanese_line japanese_line_fuzzer.cpp DEPS sunaro_render sunaro_platform_gdi)
sunaro_fuzzer(fuzz_glyph_font glyph_font_fuzzer.cpp DEPS sunaro_render sunaro_platform_gdi)
