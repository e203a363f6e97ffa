#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/routes/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/richText/RichText.h"
#include "app/util/richMarkup.h"
#include "platform/layout/Placement.h"
#include "protocol/throne.h"

namespace brim {

/// The log of the packs that the king has given, one line each, newest first. The server's parameters fill the line's
/// text in order: one that begins with "$" is a text key, shown in the player's language; the others, players' names
/// among them, are shown as they are, never as mark-up.
class ThronePackGivenLog final : public BasicLayer {
public:
    void open(const route::ThronePackGivenLog&) {
        initUI("ui/Layer/thronewar_pack_log");
        closeOnTap("Panel_bg");
        listen<proto::SCKingLibaoHisResp>([this](const proto::SCKingLibaoHisResp& answer) { show(answer.stInfo); });
        networkManager().send2Socket(proto::CSKingLibaoHisReq{.nOK = 1});
    }

private:
    static std::string lineOf(const proto::LBHisItem& item) {
        std::vector<std::string> words;
        for (const proto::StringColumn& para : item.paras)
            words.push_back(
                richLiteral(para.s.starts_with('$') ? getText(std::string_view(para.s).substr(1)) : para.s));
        const std::vector<TextValue> values(words.begin(), words.end());
        return formatText(getText("thronewar_kingpack_log"), values);
    }

    void show(const proto::LBHisInfo& log) {
        std::vector<std::string> lines;
        for (const proto::LBHisItem& item : log.vHisInfo)
            lines.push_back(lineOf(item));
        auto& list = get<BaseScrollView>("ListView");
        list.setVisible(true);
        // The list takes its width only once it is shown; its lines wrap at that width.
        doLayout(*this);
        list.setItems(lines, "Panel_log",
                      [](Node& row, const std::string& line) { row.get<RichText>("Text_title").setString(line); });
        setShown("Text_empty", lines.empty());
    }
};
REGISTER_VIEW(ThronePackGivenLog);

} // namespace brim
