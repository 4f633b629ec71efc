/*
 * Scans the XML templates of the content bundles as plain text and lists the popup windows among
 * them that load on their own. One pass gathers element tags and attribute words from every
 * template, and a second asks IsPart about each name and loads those left.
 */
#include "drive/template_parts.h"

#include <regex>

#include "engine/content/bundle.h"
#include "engine/core/text.h"
#include "ui/hub/ui_popup.h"

void TemplateParts::Collect(std::string_view text) {
  static const std::regex attribute(R"re(([\w.:-]+)\s*=\s*("([^"]*)"|'([^']*)'))re");
  for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    if (text.substr(open, 4) == "<!--") {
      open = text.find("-->", open);
      if (open == text.npos) return;
      continue;
    }
    const size_t nameEnd = text.find_first_of(" \t\r\n/>", open + 1);
    const std::string_view tag = text.substr(open + 1, nameEnd - open - 1);
    // Closing tags give an empty name, since the slash ends it at once; declarations such as <?xml
    // fail the letter test.
    if (tag.empty() || !std::isalpha(static_cast<unsigned char>(tag[0]))) continue;
    tags_.emplace(tag);
    const std::string element(text.substr(nameEnd, text.find('>', nameEnd) - nameEnd));
    for (std::sregex_iterator it(element.begin(), element.end(), attribute), end; it != end; ++it) {
      const std::string name = (*it)[1];
      const std::string value = (*it)[3].matched ? (*it)[3] : (*it)[4];
      // <Use template="X"/> is an element of type X.
      if (name == "template") tags_.insert(value);
      // These values don't count as words: template="Row" alone leaves Row a part, while another
      // attribute holding the word Row makes IsPart false.
      if (name == "name" || name == "field" || name == "template") continue;
      for (const std::string& word : Words(value)) words_.insert(word);
    }
  }
}

std::vector<std::string> WindowTemplatesNot(const std::function<bool(const std::string&)>& opened) {
  TemplateParts parts;
  for (const auto& bundle : Content::Bundles()) {
    for (const std::string& name : bundle->AssetNames("Xml"))
      parts.Collect(bundle->ReadEntry("Xml/" + name).value_or(""));
  }
  std::set<std::string> names;
  for (const auto& bundle : Content::Bundles()) {
    for (const std::string& name : bundle->AssetNames("Xml")) {
      // Tested before the load, as a part may fail without its user.
      if (opened(name) || parts.IsPart(name)) continue;
      const auto root = bundle->Load<SceneObject>(name);
      if (root && root->GetComponent<UIPopup>()) names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}
