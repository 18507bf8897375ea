// The pages' tests: a page parsed as XML into a small element tree, with
// expat (where the build finds it: KORVEL_HAVE_EXPAT). Texts are as the
// reader sees them (character references resolved).
#pragma once

#ifdef KORVEL_HAVE_EXPAT

#include <expat.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvel::testing {

// A small element tree of a parsed document.
struct Node {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data inside, nested elements included
  std::vector<std::unique_ptr<Node>> children;
  Node* parent = nullptr;

  std::string attr(const std::string& key) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? std::string{} : it->second;
  }
  void collect(const std::string& element, std::vector<const Node*>& out) const {
    if (name == element) out.push_back(this);
    for (const auto& c : children) c->collect(element, out);
  }
  std::vector<const Node*> all(const std::string& element) const {
    std::vector<const Node*> out;
    collect(element, out);
    return out;
  }
};

// Parses `xml`; nothing when it is not well-formed.
inline std::unique_ptr<Node> parseXml(const std::string& xml) {
  auto root = std::make_unique<Node>();
  Node* current = root.get();
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &current);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        Node*& at = *static_cast<Node**>(data);
        auto node = std::make_unique<Node>();
        node->name = name;
        for (size_t k = 0; attributes[k]; k += 2) node->attributes[attributes[k]] = attributes[k + 1];
        node->parent = at;
        at->children.push_back(std::move(node));
        at = at->children.back().get();
      },
      [](void* data, const XML_Char*) {
        Node*& at = *static_cast<Node**>(data);
        at = at->parent;
      });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* s, int length) {
    for (Node* n = *static_cast<Node**>(data); n; n = n->parent) n->text.append(s, static_cast<size_t>(length));
  });
  const bool ok = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  if (!ok) return nullptr;
  return root;
}

}  // namespace korvel::testing

#endif
