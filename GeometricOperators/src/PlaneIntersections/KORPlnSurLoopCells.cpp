#include "PlaneIntersections/KORPlnSurLoopCells.h"

#include <cstddef>

void KORPlnSurLoopCells::Label(long iCountU, long iCountV, const std::vector<unsigned char>& iCrossed)
{
  _countU = iCountU;
  _countV = iCountV;
  _groups = 0;
  const long count = iCountU * iCountV;
  _labels.assign(static_cast<std::size_t>(count), -1);
  for (long seed = 0; seed < count; ++seed)
  {
    if (!iCrossed[static_cast<std::size_t>(seed)] || _labels[static_cast<std::size_t>(seed)] >= 0)
      continue;
    _labels[static_cast<std::size_t>(seed)] = _groups;
    _stack.assign(1, seed);
    while (!_stack.empty())
    {
      const long cell = _stack.back();
      _stack.pop_back();
      const long u = cell / iCountV;
      const long v = cell % iCountV;
      for (long du = -1; du <= 1; ++du)
        for (long dv = -1; dv <= 1; ++dv)
        {
          const long nu = u + du;
          const long nv = v + dv;
          if (nu < 0 || nv < 0 || nu >= iCountU || nv >= iCountV)
            continue;
          const long next = nu * iCountV + nv;
          if (iCrossed[static_cast<std::size_t>(next)] && _labels[static_cast<std::size_t>(next)] < 0)
          {
            _labels[static_cast<std::size_t>(next)] = _groups;
            _stack.push_back(next);
          }
        }
    }
    ++_groups;
  }
}

void KORPlnSurLoopCells::MarkOutside(long iGroup)
{
  const long count = _countU * _countV;
  _outside.assign(static_cast<std::size_t>(count), 0);
  _stack.clear();
  const auto reach = [&](long iCell) {
    if (_labels[static_cast<std::size_t>(iCell)] == iGroup || _outside[static_cast<std::size_t>(iCell)])
      return;
    _outside[static_cast<std::size_t>(iCell)] = 1;
    _stack.push_back(iCell);
  };
  for (long u = 0; u < _countU; ++u)
  {
    reach(u * _countV);
    reach(u * _countV + _countV - 1);
  }
  for (long v = 0; v < _countV; ++v)
  {
    reach(v);
    reach((_countU - 1) * _countV + v);
  }
  // Through sides only: two outside patches meeting at a corner may have the group's curve between them.
  while (!_stack.empty())
  {
    const long cell = _stack.back();
    _stack.pop_back();
    const long u = cell / _countV;
    const long v = cell % _countV;
    if (u > 0)
      reach(cell - _countV);
    if (u + 1 < _countU)
      reach(cell + _countV);
    if (v > 0)
      reach(cell - 1);
    if (v + 1 < _countV)
      reach(cell + 1);
  }
}
