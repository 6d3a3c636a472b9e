#ifndef KORStartEntropies_h
#define KORStartEntropies_h

#include <array>
#include <cstring>

// The entropies read at the starts' points before a tangent favours one: the twins of a start share its point bit for
// bit, and the reading there (normals, residual, a Newton onto a face) gives them the same answer. A few slots in
// place, no allocation; a point beyond them is read again.
class KORStartEntropies
{
public:
  struct Entry
  {
    double x[4];
    double entropy;
    // False: the point lies off the intersection and is dropped.
    bool survives;
  };

  // The entry read at exactly iX, or null.
  const Entry* Find(const double iX[4]) const
  {
    for (int k = 0; k < _count; ++k)
      if (std::memcmp(_entries[k].x, iX, sizeof _entries[k].x) == 0)
        return &_entries[k];
    return nullptr;
  }

  void Add(const double iX[4], double iEntropy, bool iSurvives)
  {
    if (_count == static_cast<int>(_entries.size()))
      return;
    Entry& entry = _entries[_count++];
    std::memcpy(entry.x, iX, sizeof entry.x);
    entry.entropy = iEntropy;
    entry.survives = iSurvives;
  }

private:
  std::array<Entry, 16> _entries;
  int _count = 0;
};

#endif
