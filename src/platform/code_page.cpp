#include "platform/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

struct CharsetCodec {
    int charset;
    const char *codec;
};

// The classic character-set numbers and their Windows code pages.
constexpr CharsetCodec kCodecs[] = {
    {0, "windows-1252"},    // Western
    {1, "windows-1252"},    // the system's default: Western here
    {2, "windows-1252"},    // symbol fonts carry their own glyphs
    {77, "macintosh"},      // Mac Roman
    {128, "Shift_JIS"},     // Japanese, code page 932
    {129, "windows-949"},   // Korean
    {130, "windows-949"},   // Korean (Johab), nearest available
    {134, "GBK"},           // Simplified Chinese, code page 936
    {136, "Big5"},          // Traditional Chinese, code page 950
    {161, "windows-1253"},  // Greek
    {162, "windows-1254"},  // Turkish
    {163, "windows-1258"},  // Vietnamese
    {177, "windows-1255"},  // Hebrew
    {178, "windows-1256"},  // Arabic
    {186, "windows-1257"},  // Baltic
    {204, "windows-1251"},  // Cyrillic
    {222, "windows-874"},   // Thai
    {238, "windows-1250"},  // Central European
    {255, "IBM437"},        // OEM
};

// The single-byte code pages of the shipped packs, bytes 0x80 to 0xFF (the
// bytes below are ASCII), as the toolkit's converters decode them. Decoded by
// table, every start-up with these packs does without the toolkit's
// converter library, its code and its data; the other code pages go to it.
struct SingleByteTable {
    const char *name;
    char16_t high[128];
};

constexpr SingleByteTable kTables[] = {
    {"windows-1252", {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
        0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
        0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
        0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
        0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
        0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
        0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
        0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
        0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
        0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
        0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
        0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
        0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
    }},
    {"windows-1251", {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    }},
};

const char16_t *tableOf(QByteArrayView name)
{
    for (const SingleByteTable &t : kTables) {
        if (name == QByteArrayView(t.name))
            return t.high;
    }
    return nullptr;
}

bool available(const char *name)
{
    return tableOf(name) || QStringDecoder(name).isValid();
}

}  // namespace

CodePage CodePage::forCharset(int charset)
{
    const int set = charset & 0xFF;
    for (const CharsetCodec &c : kCodecs) {
        if (c.charset == set && available(c.codec))
            return CodePage(set, c.codec);
    }
    return CodePage(set, available("windows-1252") ? "windows-1252" : "ISO-8859-1");
}

std::optional<QString> decodeByTable(QByteArrayView encoding, QByteArrayView bytes)
{
    const char16_t *high = tableOf(encoding);
    if (!high)
        return std::nullopt;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b < 0x80 ? char16_t(b) : high[b - 0x80]);
    }
    return text;
}

QString CodePage::decode(QByteArrayView bytes) const
{
    if (std::optional<QString> text = decodeByTable(m_name, bytes))
        return *text;
    QStringDecoder decoder(m_name.constData());
    return decoder.decode(bytes);
}

QByteArray CodePage::encode(QStringView text) const
{
    QStringEncoder encoder(m_name.constData());
    return encoder.encode(text);
}

bool CodePage::isValid(QByteArrayView bytes) const
{
    QStringDecoder decoder(m_name.constData(), QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    // Bytes that a code page leaves unassigned come through as C1 control
    // characters or replacement characters.
    for (QChar c : text) {
        if ((c.unicode() >= 0x80 && c.unicode() <= 0x9F) || c == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}
