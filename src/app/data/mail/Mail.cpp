/*
 * Turns a received mail into the form that screens read, or into nothing when it can't be shown.
 * readMail copies the head, decodes the JSON body into the common part, picks a further record by
 * the mail's type, and last fills a table template if the body asks for one. The template's
 * results replace the title, sender and content that came with the mail.
 */
#include "app/data/mail/Mail.h"

#include "app/config/text.h"
#include "app/util/richMarkup.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/strings.h"
#include "protocol/ProtocolConst.h"
#include "protocol/json.h"
#include "tables/mail_data_rights_display.h"

namespace brim {

using namespace ProtocolConst;

namespace {

Mail::Details detailsOf(const Mail& mail, const Json& body) {
    using namespace proto;
    switch (mail.nType) {
    case EMAIL_TYPE_USR:
        return fromJson<MailThread>(body);
    case EMAIL_TYPE_ResReport:
        return fromJson<MailResReport>(body);
    case EMAIL_TYPE_MonsterReport:
        return fromJson<MailMonsterReport>(body);
    case EMAIL_TYPE_AlienInvade:
        return fromJson<MailAlienReport>(body);
    default:
        // The sub type tested here is the body's, so mail.text must already be decoded. Mail that
        // matches nothing holds monostate, and find() then gives null for its real kinds.
        if (mail.text.subType == EMAIL_SUB_TYPE_INVIDE)
            return fromJson<InvitationJoinNotice>(body);
        if (mail.text.subType == kEventMonsterReportSubType)
            return fromJson<MailEventMonsterReport>(body);
        return {};
    }
}

/// Puts a parameter after each piece of the pattern, the last one too. A parameter that names a text key becomes that
/// text for good. With a count of 0 the placeholders stay. In a pattern of mark-up the other parameters, which may be
/// any player's words, show as they are written.
std::string fill(std::string_view pattern, int count, std::vector<proto::EmailColumn>& parameters,
                 bool isMarkup = false) {
    constexpr std::string_view kPlaceholder = "%s";
    const std::string plain = replaceAll(pattern, "%d", kPlaceholder);
    if (count <= 0)
        return plain;

    std::string filled;
    auto parameter = parameters.begin();
    // Each round copies the text up to the next placeholder, then one parameter; the round that
    // finds none copies the rest. "Hi %s!" with Bob and X gives "Hi Bob!X", and with no parameters
    // "Hi !". The count doesn't limit how many go in.
    for (size_t from = 0, to = 0; to != plain.npos; from = to + kPlaceholder.size()) {
        to = plain.find(kPlaceholder, from);
        filled += plain.substr(from, to - from);
        if (parameter == parameters.end())
            continue;
        std::string& text = (parameter++)->s;
        if (text.starts_with('$'))
            filled += text = getText(text.substr(1));
        else
            filled += isMarkup ? richLiteral(text) : text;
    }
    return filled;
}

bool fillTemplate(Mail& mail, const Json& body) {
    auto& text = mail.text;
    const auto* row = table::mail_data_rights_display::find(text.exlid);
    if (!row)
        return false;
    text.content = fill(row->mail_content(), body["nColCnt"].asInt(), text.paras, true);
    mail.title = fill(row->mail_title(), body["nTiCnt"].asInt(), text.tiPara);
    mail.sender = fill(row->sender_title(), body["nSdCnt"].asInt(), text.SdPara);
    return true;
}

} // namespace

std::optional<Mail> readMail(const proto::EMail& received) {
    // A default Json stands in for a body that fails to parse, so the one check below handles both
    // cases.
    const Json body = Json::parse(received.text).value_or(Json());
    if (!body.isObject()) {
        logWarn("mail {} has no JSON body", received._id);
        return std::nullopt;
    }

    Mail mail = mailHead(received);
    // Decoded first, because detailsOf reads its sub type and fillTemplate its template id and
    // parameters.
    mail.text = proto::fromJson<proto::EmailServerVersionUpdateLog>(body);
    mail.details = detailsOf(mail, body);
    if (mail.text.bTrans == 1 && !fillTemplate(mail, body)) {
        logWarn("mail {} names an unknown template: {}", received._id, received.text);
        return std::nullopt;
    }
    return mail;
}

} // namespace brim
