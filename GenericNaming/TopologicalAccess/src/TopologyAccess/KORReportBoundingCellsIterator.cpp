#include "KORReportBoundingCellsIterator.h"

#include "KORBody.h"
#include "KORBoundedCellsIterator.h"
#include "KORCell.h"
#include "KORError.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccessShared.h"

#include <iostream>
#include <memory>

KORReportBoundingCellsIterator::KORReportBoundingCellsIterator(const KORBaseUnknown_var& iBody,
                                                               const KORBaseUnknown_var& iCell)
{
  const KORBody_var body(iBody);
  Eval(body, KORTopoCellOf(iCell));
}

KORReportBoundingCellsIterator::KORReportBoundingCellsIterator(const KORBody* iBody, const KORCell* iCell)
{
  Eval(iBody, iCell);
}

void KORReportBoundingCellsIterator::Eval(const KORBody* iBody, const KORCell* iCell)
{
  const bool trace = ReportTrace(-1) > 2;
  if (trace)
  {
    std::cout << "-------> KORReportBoundingCellsIterator from ";
    if (iCell)
      std::cout << KORTopoNumber(iCell) << " (" << iCell->GetDimension() << ")";
    else
      std::cout << "NULL (NULL)";
    std::cout << " in body " << (iBody ? std::to_string(KORTopoNumber(iBody)) : std::string("NULL")) << std::endl;
  }
  Reset();
  _cells.RemoveAll();
  if (!iBody || !iCell)
    return;
  std::unique_ptr<KORBoundedCellsIterator> upward(iCell->CreateBoundedCellsIterator(iBody));
  const short dimension = iCell->GetDimension();
  if (dimension == 2)
    _cells.Append(const_cast<KORCell*>(iCell));
  else if (dimension == 1)
  {
    while (KORCell* cell = upward ? upward->Next() : nullptr)
      _cells.Append(cell);
    if (_cells.Size() <= 1)
      _cells.Append(const_cast<KORCell*>(iCell));
  }
  else if (dimension == 0)
  {
    while (KORCell* cell = upward ? upward->Next() : nullptr)
    {
      KORReportBoundingCellsIterator around(iBody, cell);
      while (KORCell* bounding = around.Next())
      {
        if (!_cells.Locate(bounding))
          _cells.Append(bounding);
      }
    }
    if (_cells.Size() <= 1)
      _cells.Append(const_cast<KORCell*>(iCell));
  }
  if (trace)
  {
    std::cout << "-------> KORReportBoundingCellsIterator from " << KORTopoNumber(iCell) << " (" << dimension << ") = ";
    for (KORCell* cell : _cells)
      std::cout << (cell ? std::to_string(KORTopoNumber(cell)) : std::string("NULL")) << " ";
    std::cout << " (size = " << _cells.Size() << ")" << std::endl;
  }
}

KORCell* KORReportBoundingCellsIterator::Next()
{
  ++_position;
  return _cells[_position];
}

int KORReportBoundingCellsIterator::Next(KORBaseUnknown_var& oCell, int& oDimension)
{
  oDimension = -1;
  KORCell* cell = Next();
  oCell = cell;
  if (!cell)
    return 0;
  oDimension = cell->GetDimension();
  return 1;
}
