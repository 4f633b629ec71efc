// Finds the texts on the screen that are still the English of a copy text translated into the chosen language: a text
// set once, before the player changed language, or a word the code writes as it stands in place of its copy key.
#pragma once

#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/copy/copy_manager.h"

class EnglishLeftOver {
 public:
  // As "text (key) in path"; nothing while the game is in English.
  std::vector<std::string> Find();

 private:
  struct Pattern {
    std::string key;
    std::regex english, translated;
  };

  void Build(LangSupport language);

  CopyWrapper wrapper;
  LangSupport builtFor = LangSupport::EN;
  std::unordered_map<std::string, std::string> english;  // Text to key.
  std::vector<Pattern> patterns;                         // Of the texts with "{...}" holes.
};
