// A list row that names one provider of data services and links to its privacy policy.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class Text;

class ConsentPrivacyRow : public Component {
 public:
  struct ViewData {
    std::string Provider;
    std::string Link;
  };

  void SetUp(const ViewData& viewData);

 private:
  void OnCreated() override;
  void LinkButtonClicked();

  Ref<Text> providerText;
  Ref<Text> providerLinkText;
  Ref<CustomButton> button;
  FIELDS(providerText, providerLinkText, button)

  std::string providerLink;
};
