#pragma once
#include <cstddef>
#include <string>
#include "coreexport.h"

// GBK text helpers: conversion to and from UTF-8 (for the Qt side and the readable data sources),
// bounded copies into fixed-size record fields, bounded reads out of them.
namespace gbk {

// Invalid input bytes become '?'.
CORE_API std::string ToUtf8(const std::string& gbkText);
CORE_API std::string FromUtf8(const std::string& utf8Text);

// Length of the longest prefix of text that is at most maxBytes long and does not end inside
// a two-byte GBK character.
CORE_API std::size_t PrefixOnBoundary(const char* text, std::size_t length, std::size_t maxBytes);

// Copies text into dst[capacity]: at most capacity-1 bytes, cut on a character boundary, always
// zero-terminated; the rest of the field is zero-filled.
CORE_API void CopyToField(char* dst, std::size_t capacity, const std::string& text);

// Reads a field of capacity bytes: up to its first zero byte or its end.
CORE_API std::string ReadField(const char* src, std::size_t capacity);

template <std::size_t N>
void SetField(char (&dst)[N], const std::string& text) { CopyToField(dst, N, text); }

template <std::size_t N>
std::string GetField(const char (&src)[N]) { return ReadField(src, N); }

// Copies one text field into another, bounded by both.
template <std::size_t N, std::size_t M>
void CopyField(char (&dst)[N], const char (&src)[M]) { SetField(dst, GetField(src)); }

// Line breaks become blanks, as texts do in listing and data-sheet lines.
CORE_API std::string OneLine(std::string text);

// Is the byte at position i the first byte of a two-byte GBK character?
inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace gbk
