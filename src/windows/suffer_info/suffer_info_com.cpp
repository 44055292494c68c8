/*
 * Fills one pooled row with its text and tints its image in one of two configured colours.
 */
#include "windows/suffer_info/suffer_info_com.h"

#include "data/display/common_setting.h"
#include "engine/templates/properties.h"

namespace lanternfall {

void SufferInfoCom::Describe(Properties& properties) {
  properties.Field("sufferText", _sufferText);
  properties.Field("sufferImg", _sufferImg);
}

void SufferInfoCom::Init() {
  _sufferText->SetText(Data().Text);
  const std::string_view tint = Data().IsBeneficial ? CommonSetting::EndlessSufferingInfoBeneficialImageColor
                                                    : CommonSetting::EndlessSufferingInfoHarmfulImageColor;
  // Both configured colours have to parse, as there is no fallback tint.
  _sufferImg->SetColor(Color::Parse(tint).value());
}

}  // namespace lanternfall
