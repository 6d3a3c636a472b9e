#ifndef KORPlnSurLoopCells_h
#define KORPlnSurLoopCells_h

#include <vector>

// The patches of a grid where the search of closed curves of F = 0 touching no border must look. Such
// a curve lies in the patches where F can vanish, within one group of them joined by sides or corners
// (a curve passes corners), and encloses a critical point of F. So a group needs the search only when
// one of its patches, or a patch it encloses, lets Fu and Fv vanish together. Isolated points and
// curves between singular points lie on such patches of their group as well.
class KORPlnSurLoopCells
{
public:
  // iCrossed[u * iCountV + v] != 0: F can vanish on patch (u, v). iCritical(u, v): Fu and Fv can
  // vanish together on it, asked once at most per patch and only on need.
  template <class Critical>
  void Classify(long iCountU, long iCountV, const std::vector<unsigned char>& iCrossed, Critical&& iCritical)
  {
    Label(iCountU, iCountV, iCrossed);
    const long count = iCountU * iCountV;
    _critical.assign(static_cast<std::size_t>(count), kUnknown);
    const auto critical = [&](long iCell) {
      signed char& known = _critical[static_cast<std::size_t>(iCell)];
      if (known == kUnknown)
        known = iCritical(iCell / iCountV, iCell % iCountV) ? 1 : 0;
      return known == 1;
    };
    _groupNeeds.assign(static_cast<std::size_t>(_groups), 0);
    for (long group = 0; group < _groups; ++group)
    {
      bool needs = false;
      for (long cell = 0; cell < count && !needs; ++cell)
        needs = _labels[static_cast<std::size_t>(cell)] == group && critical(cell);
      if (!needs)
      {
        MarkOutside(group);
        for (long cell = 0; cell < count && !needs; ++cell)
          needs = _labels[static_cast<std::size_t>(cell)] != group && !_outside[static_cast<std::size_t>(cell)] &&
                  critical(cell);
      }
      _groupNeeds[static_cast<std::size_t>(group)] = needs ? 1 : 0;
    }
  }

  bool NeedsSearch(long iU, long iV) const
  {
    const long label = _labels[static_cast<std::size_t>(iU * _countV + iV)];
    return label >= 0 && _groupNeeds[static_cast<std::size_t>(label)] != 0;
  }

private:
  static constexpr signed char kUnknown = -1;

  // Groups of crossed patches joined by sides or corners; -1 on the others.
  void Label(long iCountU, long iCountV, const std::vector<unsigned char>& iCrossed);
  // The patches outside the group that reach the grid's border through sides of patches outside it.
  void MarkOutside(long iGroup);

  long _countU = 0;
  long _countV = 0;
  long _groups = 0;
  std::vector<long> _labels;
  std::vector<unsigned char> _outside;
  std::vector<signed char> _critical;
  std::vector<unsigned char> _groupNeeds;
  std::vector<long> _stack;
};

#endif
