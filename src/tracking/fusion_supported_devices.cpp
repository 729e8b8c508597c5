/*
 * Decides whether ground-plane detection can be offered on this device, from a fixed table of
 * model names and, failing that, from what the running AR session tracks with. The table is
 * consulted first, so a listed model is accepted whatever provider is active. An unlisted model
 * makes the function ask the session, and it is turned down when that session works from vision
 * alone. The table is a compile-time constant and nothing is stored between calls, so the answer
 * follows the device model and the provider active at the moment of the call.
 */
#include "tracking/fusion_supported_devices.h"

#include <algorithm>
#include <string_view>

#include "platform/ar/ar_session.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/engine/engine.h"

namespace quor::FusionSupportedDevices {
namespace {

// clang-format off
constexpr std::string_view DeviceList[] = {
    "HP Pavilion Power Laptop 15-cb0xx (HP)", "iPad 6,11", "iPad 6,12", "iPad4,1", "iPad4,2", "iPad4,3",
    "iPad5,3", "iPad5,4", "iPad4,4", "iPad4,5", "iPad4,6", "iPad4,7", "iPad4,8", "iPad4,9", "iPad5,1",
    "iPad5,2", "iPhone6,1", "iPhone6,2", "iPhone8,4", "iPhone7,2", "iPhone7,1", "iPhone8,1", "iPhone8,2",
    "iPhone9,1", "iPhone9,3", "iPhone9,2", "iPhone9,4", "iPhone10,1", "iPhone10,4", "iPhone10,2",
    "iPhone10,5", "iPhone10,3", "iPhone10,6", "iPad6,7", "iPad6,8", "iPad7,3", "iPad7,4", "iPad7,1",
    "iPad7,2", "iPad8,1", "iPad6,3", "iPad6,4", "samsung SM-G920F", "samsung SM-G920S", "samsung SM-G920I",
    "samsung SM-G920K", "samsung SM-G920L", "samsung SM-G9200", "samsung SM-G920P", "samsung SM-G920V",
    "samsung SM-G9209", "samsung SM-G920W8", "samsung SM-G9208", "samsung SAMSUNG-SM-G920A",
    "samsung SM-G920T", "samsung SM-G920R4", "samsung SM-G920R7", "samsung SM-G920X", "samsung SM-G925I",
    "samsung SM-G925S", "samsung SM-G9250", "samsung SM-G925K", "samsung SM-G925F", "samsung SM-G925L",
    "samsung SM-G925V", "samsung SM-G925W8", "samsung SM-G925T", "samsung SM-G925P",
    "samsung SAMSUNG-SM-G925A", "samsung SM-G925X", "samsung SM-G928V", "samsung SM-G928S",
    "samsung SM-G928F", "samsung SM-G928C", "samsung SM-G928G", "samsung SM-G928K", "samsung SM-G9287",
    "samsung SM-G928L", "samsung SM-G9287C", "samsung SM-G928T", "samsung SM-G9280", "samsung SM-G928I",
    "samsung SAMSUNG-SM-G928A", "samsung SM-G928P", "samsung SM-G928W8", "samsung SM-G928A",
    "samsung SM-G928R4", "samsung SM-G928X", "samsung SM-G930F", "samsung SM-G930K", "samsung SM-G930L",
    "samsung SM-G930S", "samsung SM-G930W8", "samsung SAMSUNG-SM-G930A", "samsung SM-G930P",
    "samsung SM-G930V", "samsung SM-G9300", "samsung SM-G930T", "samsung SM-G930R4", "samsung SM-G9308",
    "samsung SM-G930U", "samsung SM-G930T1", "samsung SAMSUNG-SM-G930AZ", "samsung SM-G930VL",
    "samsung SM-G930R7", "samsung SM-G930R6", "samsung SM-G935F", "samsung SM-G935S", "samsung SM-G935K",
    "samsung SM-G935X", "samsung SM-G935L", "samsung SM-G935W8", "samsung SM-G935U", "samsung SM-G935V",
    "samsung SM-G935T", "samsung SM-G935P", "samsung SM-G9350", "samsung SAMSUNG-SM-G935A",
    "samsung SM-G935R4", "samsung SC-02H", "samsung SCV33", "samsung SM-G950F", "samsung SM-G950N",
    "samsung SM-G950X", "samsung SM-G950XN", "samsung SM-G950U", "samsung SM-G9500", "samsung SM-G950U1",
    "samsung SM-G950W", "samsung SM-G9508", "samsung SM-G950K", "samsung SM-G950XC", "samsung SC-02J",
    "samsung SCV36", "samsung SM-G955F", "samsung SM-G955N", "samsung SM-G955X", "samsung SM-G955XN",
    "samsung SM-G955U", "samsung SM-G9550", "samsung SM-G955U1", "samsung SM-G955W", "samsung SM-G955XC",
    "samsung SC-03J", "samsung SCV35", "samsung SM-N920V", "samsung SM-N920S", "samsung SM-N9208",
    "samsung SM-N920K", "samsung SM-N920L", "samsung SM-N920C", "samsung SM-N920I", "samsung SM-N9200",
    "samsung SM-N920T", "samsung SM-N920P", "samsung SM-N920G", "samsung SAMSUNG-SM-N920A",
    "samsung SM-N920W8", "samsung SM-N950F", "samsung SM-N950XN", "samsung SM-N950N", "samsung SM-N950U",
    "samsung SM-N9500", "samsung SM-N950W", "samsung SM-N9508", "samsung SC-01K", "samsung SCV37",
    "samsung SM-N960F", "samsung SM-N960N", "samsung SM-N960XN", "samsung SM-N960X", "samsung SM-N960U",
    "samsung SM-N960U1", "samsung SM-N9600", "samsung SM-N960W", "samsung SM-N960XU", "samsung SM-A520F",
    "samsung SM-A520S", "samsung SM-A520L", "samsung SM-A520K", "samsung SM-A520W", "samsung SM-T820",
    "samsung SM-T825", "samsung SM-T825Y", "samsung SM-T825N0", "samsung SM-T827R4", "samsung SM-T827V",
    "samsung SM-T825C", "samsung SM-T820X", "samsung SM-T827", "samsung SM-T825X", "samsung SM-A730F",
    "samsung SM-A730X", "samsung SM-G960F", "samsung SM-G960N", "samsung SM-G960X", "samsung SM-G960XN",
    "samsung SM-G960U", "samsung SM-G9600", "samsung SM-G9608", "samsung SM-G960U1", "samsung SM-G960W",
    "samsung SM-G965F", "samsung SM-G965N", "samsung SM-G965X", "samsung SM-G965XN", "samsung SM-G965U",
    "samsung SM-G9650", "samsung SM-G965XU", "samsung SM-G965S", "samsung SM-G965U1", "samsung SM-G965W",
    "samsung SM-G973F", "samsung SM-G973X", "samsung SM-G973N", "samsung SM-G973U", "samsung SM-G973U1",
    "samsung SM-G973W", "samsung SM-G973XC", "samsung SM-G9738", "samsung SM-G9730", "samsung SM-G975F",
    "samsung SM-G975X", "samsung SM-G975N", "samsung SM-G975XN", "samsung SM-G975U", "samsung SM-G975U1",
    "samsung SM-G975W", "samsung SM-G975XC", "samsung SM-G9758", "samsung SM-G9750", "samsung SM-G975XU",
    "asus ASUS_A002", "asus ASUS_A002A", "Xiaomi Redmi 3S", "Google Pixel", "Google Pixel XL",
    "Google Pixel 2", "Google Pixel 2 XL", "Google Pixel 3", "Google Pixel 3 XL", "Huawei Nexus 6P",
    "OPPO OPPO R9sk", "OPPO OPPO R9st", "OPPO OPPO R9s", "OPPO OPPO R9s Plus", "OPPO OPPO R11",
    "OPPO OPPO R11t", "motorola Moto G (4)", "Huawei ALP-AL00", "Huawei ALP-L29", "Huawei ALP-TL00",
    "Huawei ALP-L09", "Huawei VTR-AL00", "Huawei VTR-L09", "Huawei VTR-L29", "Huawei VTR-TL00",
    "Huawei WAS-L03T", "Huawei WAS-LX1", "Huawei WAS-LX1A", "Huawei WAS-LX2", "Huawei WAS-LX2J",
    "Huawei WAS-LX3", "Huawei EML-AL00", "Huawei EML-L09", "Huawei EML-L29", "Huawei EML-TL00",
    "Huawei CLT-AL00", "Huawei CLT-AL01", "Huawei CLT-L04", "Huawei CLT-L09", "Huawei CLT-L29",
    "Huawei CLT-TL00", "Huawei CLT-TL01", "LG LGM-V300K", "LG LGM-V300L", "LG L-01K", "LG LGM-V300S",
    "LG LG-H933", "LG LG-US998", "LG LG-AS998", "LG LG-H930", "LG LG-H931", "LG VS996", "LG LG-H932",
    "LG LG-LS998", "LG LGV35", "LG LG-AS993", "LGE LG-H870", "LG LG-H870", "LG LG-H870AR", "LG LG-H870DS",
    "LG LG-H870I", "LG LG-H870S", "LG LG-H871", "LG LG-H872", "LG LG-H872PR", "LG LG-H873", "LG LG-LS993",
    "LG LGM-G600K", "LG LGM-G600L", "LG LGM-G600S", "LG LGUS997", "LG VS988", "sony 501SO", "sony E6603",
    "sony E6653", "sony SO-01H", "sony SOV32", "sony E6633", "sony E6683", "sony  601SO", "sony F8331",
    "sony F8332", "sony SO-01J", "sony SOV34", "ONEPLUS 5 (A5000)", "samsung SM-J530Y", "samsung SM-J530YM",
    "samsung SM-J530F", "samsung SM-J530FM", "samsung SM-J530G", "samsung SM-J530GM", "samsung SM-J530K",
    "samsung SM-J530L", "samsung SM-J530S", "samsung SM-J730G", "samsung SM-J730K", "samsung SM-J730F",
    "samsung SM-J730FM", "samsung SM-J730GM", "OnePlus ONEPLUS A3003",
};
// clang-format on

}  // namespace

// Returns true at the first of two tests that holds, and falls through to a warning and false when
// neither does. A listed model gets the same answer throughout a run. For an unlisted one the
// second test reads the provider that is active now, so the answer can differ between two calls if
// the provider changes in between. Callers that keep the result should bear that in mind.
bool IsGroundPlaneSupported() {
    Engine& engine = Engine::Current();
    // This is a reference into the engine's device data, not a copy. The lambda below captures it
    // by reference as well, which is fine because the lambda does not outlive this call.
    const std::string& model = engine.device.model;
    // The comparison covers the whole name and ignores case, so a reported "ipad8,1" matches the
    // entry "iPad8,1", while "iPad8,2" does not, as it has no entry of its own. Variants of a
    // model therefore need separate entries, and a maker's name in front of the model is part of
    // the text to be matched.
    const auto isThisModel = [&](std::string_view listed) { return EqualsIgnoringCase(listed, model); };
    // The search is linear and stops at the first match, so the order of the table has no effect
    // on the result, and a repeated entry would do no harm. A match returns before the session is
    // looked up, which means that a listed model needs no scene or session for its answer.
    if (std::ranges::any_of(DeviceList, isThisModel)) return true;
    // Any provider other than VisionOnly is enough, whichever it is. An unlisted model with such a
    // provider is accepted without a warning, and the same model under VisionOnly goes on to the
    // refusal below.
    if (ArSession::Of(engine.scene()).ActiveFusionProvider() != FusionProvider::VisionOnly) return true;
    // Reached when both tests have failed. The model is logged exactly as the device reports it,
    // which is the text a new table entry would have to match. Nothing remembers that the warning
    // was given, so a repeated call logs it again.
    LogWarning("Ground-plane detection does not support the device model \"{}\"", model);
    return false;
}

}  // namespace quor::FusionSupportedDevices
