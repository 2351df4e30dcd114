// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

// Writes JPEG files into memory with libjpeg, for the tests, the benchmarks, the fuzz corpus
// and the generator of the built-in sample picture. libjpeg's default error exit stays in
// place: a failure ends the program, which these writers only ever meet as a bug of their
// own.
//
//   TJpegWriter writer(width, height, 3, JCS_RGB);   // parameters at libjpeg's defaults
//   jpeg_set_quality(&writer.Info(), 90, TRUE);      // any parameter, before Start()
//   writer.Start();                                  // markers may follow here
//   std::vector<unsigned char> jpeg = writer.Finish([](int y, JSAMPLE* row) { ... });

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>
// jpeglib.h uses size_t and FILE without including their headers.
#include <jpeglib.h>

namespace assets {

class TJpegWriter {
public:
    TJpegWriter(int width, int height, int components, J_COLOR_SPACE colorSpace) : m_width(width) {
        m_info.err = jpeg_std_error(&m_error);
        jpeg_create_compress(&m_info);
        jpeg_mem_dest(&m_info, &m_buffer, &m_size);
        m_info.image_width = static_cast<JDIMENSION>(width);
        m_info.image_height = static_cast<JDIMENSION>(height);
        m_info.input_components = components;
        m_info.in_color_space = colorSpace;
        jpeg_set_defaults(&m_info);
    }
    ~TJpegWriter() {
        jpeg_destroy_compress(&m_info);
        std::free(m_buffer);
    }
    TJpegWriter(const TJpegWriter&) = delete;
    TJpegWriter& operator=(const TJpegWriter&) = delete;

    jpeg_compress_struct& Info() { return m_info; }

    // Writes the headers; markers written after this come right behind them.
    void Start() {
        jpeg_start_compress(&m_info, TRUE);
        m_started = true;
    }

    // Compresses the rows, which fillRow(y, row) writes one after another (width times
    // components samples each), and returns the file.
    template <typename TFillRow>
    std::vector<unsigned char> Finish(TFillRow&& fillRow) {
        if (!m_started) Start();
        std::vector<JSAMPLE> row(static_cast<std::size_t>(m_width) *
                                 static_cast<std::size_t>(m_info.input_components));
        while (m_info.next_scanline < m_info.image_height) {
            fillRow(static_cast<int>(m_info.next_scanline), row.data());
            JSAMPROW pointer = row.data();
            jpeg_write_scanlines(&m_info, &pointer, 1);
        }
        jpeg_finish_compress(&m_info);
        return std::vector<unsigned char>(m_buffer, m_buffer + m_size);
    }

private:
    jpeg_compress_struct m_info{};
    jpeg_error_mgr m_error{};
    unsigned char* m_buffer = nullptr;
    unsigned long m_size = 0;
    int m_width;
    bool m_started = false;
};

}  // namespace assets
