/*
 * Looks up ready-made translations of a fixed set of chat sentences, all held in constant tables.
 * The English sentence is the key to a row and the language code picks the column, so both must
 * match before a translation comes back. The list of English sentences is read from the same rows,
 * so whatever it returns can be looked up again. Nothing here changes at run time, and the views
 * handed out point at string literals, so they stay valid for the whole run.
 */
#include "devserver/features/chatLines.h"

#include <algorithm>
#include <array>

namespace brim::server {
namespace {

/// The kingdom's scripted lines in the languages that the game speaks, in the order of `kLanguages`.
constexpr std::array<std::string_view, 16> kLanguages{"ar", "cn", "de", "es", "fr", "id", "it", "ja",
                                                      "ko", "ms", "pt", "ru", "th", "tr", "tw", "vi"};

// One row of the table, tied to `kLanguages` by position alone: no language code is stored beside
// a translation.
struct Line {
    // The lookup key, compared in full, so a changed letter, capital or full stop makes a
    // different line.
    std::string_view english;
    // Sized from `kLanguages`, so too many translations fail to compile. Too few do compile and
    // leave empty views at the end, and a swapped pair goes unnoticed.
    std::array<std::string_view, kLanguages.size()> translated;
};

// Each entry names `Line` so that the array's element type and length can be deduced, and a new
// row needs no count changed. Keep the English texts distinct: the search stops at the first
// match, so a second row with the same text would never be reached. Coordinates such as X:300
// Y:301 are written out in each translation and have to be changed in all of them together.
constexpr std::array kLines{
    Line{"Anyone seen the aliens near the rift?",
         {"هل رأى أحد الفضائيين قرب الصدع؟", "有人在裂隙附近看到外星人吗？", "Hat jemand die Aliens beim Riss gesehen?",
          "¿Alguien ha visto a los alienígenas cerca de la grieta?", "Quelqu'un a vu les aliens près de la faille ?",
          "Ada yang lihat alien di dekat celah?", "Qualcuno ha visto gli alieni vicino alla fenditura?",
          "裂け目の近くでエイリアンを見た人はいる？", "균열 근처에서 외계인 본 사람 있어?",
          "Ada sesiapa nampak makhluk asing dekat rekahan?", "Alguém viu os alienígenas perto da fenda?",
          "Кто-нибудь видел пришельцев у разлома?", "มีใครเห็นเอเลี่ยนใกล้รอยแยกบ้างไหม",
          "Yarığın yakınında uzaylıları gören oldu mu?", "有人在裂隙附近看到外星人嗎？",
          "Có ai thấy người ngoài hành tinh gần khe nứt không?"}},
    Line{"Two of them, at X:300 Y:301.",
         {"اثنان منهم، عند X:300 Y:301.", "有两个，在 X:300 Y:301。", "Zwei davon, bei X:300 Y:301.",
          "Dos, en X:300 Y:301.", "Deux, en X:300 Y:301.", "Ada dua, di X:300 Y:301.", "Due, a X:300 Y:301.",
          "2体いる。X:300 Y:301だ。", "두 마리야, X:300 Y:301.", "Dua, di X:300 Y:301.", "Dois, em X:300 Y:301.",
          "Двое, у X:300 Y:301.", "มีสองตัว ที่ X:300 Y:301", "İki tane, X:300 Y:301'de.", "有兩個，在 X:300 Y:301。",
          "Hai con, ở X:300 Y:301."}},
    Line{"The alien siege begins at nine.",
         {"يبدأ حصار الفضائيين في التاسعة.", "外星人围攻九点开始。", "Die Alien-Belagerung beginnt um neun.",
          "El asedio alienígena empieza a las nueve.", "Le siège alien commence à neuf heures.",
          "Pengepungan alien dimulai pukul sembilan.", "L'assedio alieno inizia alle nove.",
          "エイリアンの包囲は9時に始まる。", "외계인 포위전은 9시에 시작한다.",
          "Kepungan makhluk asing bermula pukul sembilan.", "O cerco alienígena começa às nove.",
          "Осада пришельцев начнётся в девять.", "การปิดล้อมของเอเลี่ยนเริ่มเวลาเก้านาฬิกา",
          "Uzaylı kuşatması dokuzda başlıyor.", "外星人圍攻九點開始。",
          "Cuộc vây hãm của người ngoài hành tinh bắt đầu lúc chín giờ."}},
    Line{"Shields up, everyone.",
         {"ارفعوا الدروع جميعًا.", "大家，护盾升起。", "Schilde hoch, alle zusammen.", "Escudos arriba, todos.",
          "Boucliers levés, tout le monde.", "Semua, nyalakan perisai.", "Scudi alzati, tutti.",
          "全員、シールドを張れ。", "모두 방어막 올려.", "Semua, naikkan perisai.", "Escudos erguidos, pessoal.",
          "Всем поднять щиты.", "ทุกคน ยกโล่ขึ้น", "Herkes kalkanları kaldırsın.", "大家，護盾升起。",
          "Mọi người, bật khiên lên."}},
    Line{"Meet me at X:12 Y:345 before the siege.",
         {"قابلني عند X:12 Y:345 قبل الحصار.", "围攻前在 X:12 Y:345 和我会合。",
          "Triff mich vor der Belagerung bei X:12 Y:345.", "Nos vemos en X:12 Y:345 antes del asedio.",
          "Retrouve-moi en X:12 Y:345 avant le siège.", "Temui aku di X:12 Y:345 sebelum pengepungan.",
          "Vediamoci a X:12 Y:345 prima dell'assedio.", "包囲の前にX:12 Y:345で会おう。",
          "포위전 전에 X:12 Y:345에서 만나.", "Jumpa saya di X:12 Y:345 sebelum kepungan.",
          "Encontre-me em X:12 Y:345 antes do cerco.", "Встретимся у X:12 Y:345 до осады.",
          "เจอกันที่ X:12 Y:345 ก่อนการปิดล้อม", "Kuşatmadan önce X:12 Y:345'te buluşalım.", "圍攻前在 X:12 Y:345 和我會合。",
          "Gặp tôi ở X:12 Y:345 trước cuộc vây hãm."}},
    Line{"Everyone to the castle at nine.",
         {"الجميع إلى القلعة في التاسعة.", "九点全员到城堡集合。", "Alle um neun zur Burg.",
          "Todos al castillo a las nueve.", "Tout le monde au château à neuf heures.",
          "Semua ke benteng pukul sembilan.", "Tutti al castello alle nove.", "9時に全員城へ。", "9시에 모두 성으로.",
          "Semua ke istana pukul sembilan.", "Todos ao castelo às nove.", "Всем к замку в девять.",
          "ทุกคนไปที่ปราสาทเวลาเก้านาฬิกา", "Herkes dokuzda kaleye.", "九點全員到城堡集合。",
          "Mọi người đến lâu đài lúc chín giờ."}},
    Line{"Copy that, Commander.",
         {"عُلم، أيها القائد.", "收到，指挥官。", "Verstanden, Kommandant.", "Recibido, comandante.",
          "Bien reçu, commandant.", "Diterima, Komandan.", "Ricevuto, comandante.", "了解、司令官。",
          "알겠습니다, 사령관님.", "Diterima, Komander.", "Entendido, comandante.", "Вас понял, командир.",
          "รับทราบ ผู้บัญชาการ", "Anlaşıldı, Komutan.", "收到，指揮官。", "Rõ, chỉ huy."}},
};

} // namespace

// Takes the language's position first, then the row, and joins the two. For "Shields up,
// everyone." and "de", the column is 2 and the answer is "Schilde hoch, alle zusammen."
std::optional<std::string_view> translatedLine(std::string_view line, std::string_view language) {
    const auto column = std::ranges::find(kLanguages, language);
    // English has no column, so "en" ends here even for a scripted line. Without this check the
    // index below would be 16, one past the last translation.
    if (column == kLanguages.end())
        return std::nullopt;
    // Searches by the `english` member alone; a translated text passed in as the line finds
    // nothing.
    const auto known = std::ranges::find(kLines, line, &Line::english);
    if (known == kLines.end())
        return std::nullopt;
    // The distance from the start of `kLanguages` is signed, hence the cast; it cannot be
    // negative, as `column` was found in that array.
    return known->translated[static_cast<size_t>(column - kLanguages.begin())];
}

// Builds a new vector at each call, in table order, which the caller may change freely; only the
// views are copied, not the text.
std::vector<std::string_view> scriptedLines() {
    std::vector<std::string_view> lines;
    for (const Line& line : kLines)
        lines.push_back(line.english);
    return lines;
}

} // namespace brim::server
