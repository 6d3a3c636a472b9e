#ifndef KORBoundedCellsIterator_h
#define KORBoundedCellsIterator_h

#include <utility>
#include <vector>

class KORCell;

// The cells that a cell bounds in a body, once per use, each with the bounding cell's orientation
// in it. The cells stay alive as long as their body.
class KORBoundedCellsIterator
{
public:
  explicit KORBoundedCellsIterator(std::vector<std::pair<KORCell*, short>> iCells) : _cells(std::move(iCells)) {}
  KORBoundedCellsIterator(const KORBoundedCellsIterator&) = delete;
  KORBoundedCellsIterator& operator=(const KORBoundedCellsIterator&) = delete;
  virtual ~KORBoundedCellsIterator() = default;

  // The next cell and the orientation in it; null past the end.
  KORCell* Next(short* oOrientation = nullptr)
  {
    if (_position >= _cells.size())
      return nullptr;
    const auto& [cell, orientation] = _cells[_position++];
    if (oOrientation)
      *oOrientation = orientation;
    return cell;
  }
  void Reset() { _position = 0; }
  int Size() const { return static_cast<int>(_cells.size()); }

private:
  std::vector<std::pair<KORCell*, short>> _cells;
  std::size_t _position = 0;
};

#endif
