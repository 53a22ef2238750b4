// The full-width symbol of each ASCII punctuation character and digit, in
// 7-bit JIS. '.' gives the ideographic full stop and the apostrophe and grave
// accent the corner brackets; '^' and every character outside 0x21 to 0x40,
// 0x5B to 0x60 and 0x7B to 0x7E have no row.
#include "kana/romaji_kana.h"

const JisSymbolRow JisSymbolTable[kJisSymbolRowCount] = {
    {0x21, "\x21\x2A"},  // ! ！
    {0x22, "\x21\x48"},  // double quote “
    {0x23, "\x21\x74"},  // # ＃
    {0x24, "\x21\x70"},  // $ ＄
    {0x25, "\x21\x73"},  // % ％
    {0x26, "\x21\x75"},  // & ＆
    {0x27, "\x21\x57"},  // apostrophe 」
    {0x28, "\x21\x4A"},  // ( （
    {0x29, "\x21\x4B"},  // ) ）
    {0x2A, "\x21\x76"},  // * ＊
    {0x2B, "\x21\x5C"},  // + ＋
    {0x2C, "\x21\x24"},  // , ，
    {0x2D, "\x21\x5D"},  // - −
    {0x2E, "\x21\x23"},  // . 。
    {0x2F, "\x21\x3F"},  // / ／
    {0x30, "\x23\x30"},  // 0 ０
    {0x31, "\x23\x31"},  // 1 １
    {0x32, "\x23\x32"},  // 2 ２
    {0x33, "\x23\x33"},  // 3 ３
    {0x34, "\x23\x34"},  // 4 ４
    {0x35, "\x23\x35"},  // 5 ５
    {0x36, "\x23\x36"},  // 6 ６
    {0x37, "\x23\x37"},  // 7 ７
    {0x38, "\x23\x38"},  // 8 ８
    {0x39, "\x23\x39"},  // 9 ９
    {0x3A, "\x21\x27"},  // : ：
    {0x3B, "\x21\x28"},  // ; ；
    {0x3C, "\x21\x63"},  // less-than ＜
    {0x3D, "\x21\x61"},  // = ＝
    {0x3E, "\x21\x64"},  // greater-than ＞
    {0x3F, "\x21\x29"},  // ? ？
    {0x40, "\x21\x77"},  // at sign ＠
    {0x5B, "\x21\x4E"},  // [ ［
    {0x5C, "\x21\x40"},  // backslash ＼
    {0x5D, "\x21\x4F"},  // ] ］
    {0x5F, "\x21\x32"},  // _ ＿
    {0x60, "\x21\x56"},  // grave accent 「
    {0x7B, "\x21\x50"},  // { ｛
    {0x7C, "\x21\x43"},  // vertical bar ｜
    {0x7D, "\x21\x51"},  // } ｝
    {0x7E, "\x21\x41"},  // ~ 〜
};
