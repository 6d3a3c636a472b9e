#ifndef KORMmPartImage_h
#define KORMmPartImage_h

#include "KORMmPartContainer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class KORFeatureDocument;

// What a part's own section holds beside the features' attributes; features are named by their ids.
struct KORMmPartContainer::PartImage
{
  struct Limits
  {
    uint32_t prism = 0;
    int32_t startType = 0;
    int32_t endType = 0;
    uint32_t startObject = 0;
    uint32_t endObject = 0;
  };
  struct Angles
  {
    uint32_t revol = 0;
    double start = 0;
    double end = 0;
  };
  uint32_t currentTool = 0;
  std::vector<std::pair<std::string, int32_t>> nameCounts;
  // A message's text and its feature (0: none).
  std::vector<std::pair<std::string, uint32_t>> messages;
  // A feature and the place of its made body among the document's bodies.
  std::vector<std::pair<uint32_t, uint32_t>> madeBodies;
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> sketchElements;
  // A datum and the places of its result bodies among the document's bodies.
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> datumResults;
  std::vector<Limits> limits;
  std::vector<Angles> angles;
  // The naming graph's stream and the geometric container's, empty when none.
  std::vector<unsigned char> graph;
  std::vector<unsigned char> geometry;
};

// The section's bytes, and the image they hold: null unless every count, id and length is sound and
// no byte is left over.
void KORMmEncodePartSection(const KORMmPartContainer::PartImage& iImage, std::vector<unsigned char>& ioBytes);
std::shared_ptr<const KORMmPartContainer::PartImage> KORMmDecodePartSection(const unsigned char* iBytes,
                                                                             std::size_t iSize);
// Whether a part's file, read apart into plain features, holds a sound part with that section: one part
// listing its bodies, features of the kinds and arguments their classes are made again from, and an
// image whose ids name features of the right types, bodies the document holds, a graph and a geometric
// container that read.
bool KORMmCheckPart(const KORFeatureDocument& iDocument, const KORMmPartContainer::PartImage& iImage);

#endif
