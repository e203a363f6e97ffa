#pragma once

#include <optional>
#include <string_view>

// What the client and the phone's host app say to each other. On both sides a call or a callback goes by the name of
// its enumerator, and carries one JSON object. The comments give that object's keys.

#define BRIMWOLD_HOST_CALLS(X)                                                                                         \
    X(PromptQuit)                                                                                                      \
    X(OpenUrl)       /* url */                                                                                         \
    X(OpenPlayStore) /* package: empty for our own */                                                                  \
    X(OpenAmazonStore)                                                                                                 \
    X(CopyToClipboard) /* text */                                                                                      \
    X(ShareText)       /* siteUrl, title, text */                                                                      \
    X(ShareOnFacebook) /* url */                                                                                       \
    X(SelectPicture)                                                                                                   \
    X(UploadPortrait) /* picturePath, token, key */                                                                    \
    X(RegisterPush)                                                                                                    \
    X(ShowRewardedVideo)                                                                                               \
    X(ReportException)    /* message, stackTrace */                                                                    \
    X(SetCrashReportUser) /* id */                                                                                     \
    X(CrashTest)                                                                                                       \
    X(SetHelpDeskUser) /* name */                                                                                      \
    X(ShowHelpDeskFaq) /* name, if there is a player */                                                                \
    X(ShowHelpDeskConversation)                                                                                        \
    X(RequestAdvertisingId)                                                                                            \
    X(FindPlayStore)                                                                                                   \
    X(InitFacebook)                                                                                                    \
    X(FacebookLogin)                                                                                                   \
    X(GameCenterLogin)                                                                                                 \
    X(NativeAccountLogin)                                                                                              \
    X(ChannelLogin)                                                                                                    \
    X(TencentLogin)     /* platform: "QQ" or "WX" */                                                                   \
    X(QueryTencentUser) /* platform */                                                                                 \
    X(CheckTencentLogin)                                                                                               \
    X(InitBilling)              /* on iOS products: {store product id: product key} */                                 \
    X(Buy)                      /* storeProductId, orderId; on the mainland channels also price, title */              \
    X(Consume)                  /* storeProductId */                                                                   \
    X(TrackerSetUser)           /* id */                                                                               \
    X(TrackerSetServer)         /* server */                                                                           \
    X(TrackerSetLevel)          /* level */                                                                            \
    X(TrackerPayment)           /* productId, title, amount, count, orderId, success */                                \
    X(AnalyticsSetAccount)      /* id */                                                                               \
    X(AnalyticsSetServer)       /* server */                                                                           \
    X(AnalyticsSetLevel)        /* level */                                                                            \
    X(AnalyticsEvent)           /* key, values */                                                                      \
    X(AnalyticsBeginMission)    /* name */                                                                             \
    X(AnalyticsCompleteMission) /* name */                                                                             \
    X(AnalyticsFailMission)     /* name, reason */

// A failure comes as errorMessage and a cancellation as cancel, unless a comment says otherwise.
#define BRIMWOLD_HOST_EVENTS(X)                                                                                        \
    X(PictureSelected)        /* picturePath, fileName */                                                              \
    X(CustomPortraitUploaded) /* key, hash */                                                                          \
    X(PushRegistered)         /* token, senderType */                                                                  \
    X(RewardedVideoReady)     /* adID */                                                                               \
    X(RewardedVideoFinished)  /* result */                                                                             \
    X(AdvertisingId)          /* google_aid, android_id */                                                             \
    X(DeviceId)               /* deviceIdStr */                                                                        \
    X(PlayStoreSearched)      /* found */                                                                              \
    X(Shared)                 /* succeed */                                                                            \
    X(FacebookLogin)          /* id, name, email */                                                                    \
    X(GameCenterLogin)        /* id, name; fails with error */                                                         \
    X(NativeAccountLogin)     /* id, name */                                                                           \
    X(ChannelLogin)           /* OpenId */                                                                             \
    X(TencentLogin)           /* platform */                                                                           \
    X(TencentUserInfo)        /* platform, id, name */                                                                 \
    X(TencentLoginStatus)     /* ret, openid, openkey, pay_token, pf, pfkey */                                         \
    X(GooglePlayPurchase)     /* signature, originalJson; fails or cancels with errorCode */                           \
    X(AmazonPurchase)         /* productId, userId, receiptId; fails or cancels with errorCode */                      \
    X(ApplePurchase)          /* productId, transactionId, receipt, orderId; fails or cancels with errorCode */        \
    X(TencentPurchase)        /* extInfo; a failure may add needLogin */                                               \
    X(HuaweiPurchase)         /* requestId */                                                                          \
    X(QihooPurchase)                                                                                                   \
    X(ChinaMobilePurchase)                                                                                             \
    X(AmazonUserId) /* userId */                                                                                       \
    X(ConsumeFinished)

namespace brim {

#define BRIMWOLD_ENUMERATOR(name) name,
enum class HostCall { BRIMWOLD_HOST_CALLS(BRIMWOLD_ENUMERATOR) };
enum class HostEvent { BRIMWOLD_HOST_EVENTS(BRIMWOLD_ENUMERATOR) };
#undef BRIMWOLD_ENUMERATOR

std::string_view nameOf(HostCall call);
std::string_view nameOf(HostEvent event);
std::optional<HostCall> findHostCall(std::string_view name);
std::optional<HostEvent> findHostEvent(std::string_view name);

} // namespace brim
