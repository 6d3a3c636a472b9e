#ifndef KOROlvDataAreas_h
#define KOROlvDataAreas_h

#include <cstdint>
#include <vector>

// The legacy model's common data areas, as one record. The offsets of the current model are in
// decale: word 1 the base of its words in ges, word 4 the index of its tolerance block in toler, word 8
// the base index of the description values in data that adres1 and adresc locate.
struct KOROlvDataAreas
{
  // Words of every model, KOROlvDataAreas::GesWordsPerModel per model.
  std::vector<int32_t> ges;
  // Tolerance blocks, KOROlvDataAreas::TolerancesPerModel doubles per model: t1, resolution, model
  // size, resolution squared, not used, t4, t5.
  std::vector<double> toler;
  int32_t decale[16] = {};
  int32_t decalv[16] = {};
  // The error area: routine name in words 0 and 1, a value count in word 17, values from byte 72.
  int32_t gmacer[64] = {};
  // Description values located by adres1 and adresc.
  std::vector<double> data;

  static constexpr int GesWordsPerModel = 192;
  static constexpr int TolerancesPerModel = 8;
};

#endif
