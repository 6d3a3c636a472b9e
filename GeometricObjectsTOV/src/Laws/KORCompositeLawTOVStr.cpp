#include "KORCompositeLawTOV.h"

#include "KORGeoThrow.h"
#include "KORGeometryTOV.h"
#include "KORLaw.h"
#include "KORMathByPartsX.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

void KORCompositeLawTOV::Dump(KORTOVOutput& oOutput) const
{
  KORLawTOV::Dump(oOutput);
  oOutput << " Dump CompositeLaw Values :" << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
}

long KORCompositeLawTOV::GetSize() const { return static_cast<long>(sizeof(KORCompositeLawTOV)); }

void KORCompositeLawTOV::Stream(KORTOVStream& ioStream) const
{
  StreamLaw(ioStream);
  KORGeometryTOV::StreamData(ioStream, _piecewise.get());
  ioStream.WriteDouble(_scaling);
}

void KORCompositeLawTOV::UnStream(KORTOVStream& ioStream)
{
  Record record = UnStreamLaw(ioStream);
  KORMathFunctionX* read = nullptr;
  KORGeometryTOV::UnStreamData(ioStream, read);
  std::unique_ptr<KORMathFunctionX> function(read);
  // The pieces sit on the law's constraint parameters.
  const auto* piecewise = dynamic_cast<const KORMathPiecewiseX*>(function.get());
  KORTOVRecordValues::Require(piecewise != nullptr);
  const long count = piecewise->GetNumberOfPieces();
  KORTOVRecordValues::Require(count >= 1 && static_cast<std::size_t>(count) + 1 == record.parameters.size());
  for (long i = 0; i <= count; ++i)
    KORTOVRecordValues::Require(piecewise->GetBreakPoint(i) == record.parameters[static_cast<std::size_t>(i)]);
  for (long i = 0; i < count; ++i)
    KORTOVRecordValues::Require(piecewise->GetFunction(i) != nullptr);
  const double scaling = UnStreamScaling(ioStream);
  SetRecord(std::move(record), scaling);
  _data.count = count;
  _piecewise.reset(static_cast<KORMathPiecewiseX*>(function.release()));
}

KORLaw* KORCompositeLawTOV::Duplicate(KORGeoFactory* iFactory) const
{
  auto* copy = new KORCompositeLawTOV;
  if (!copy)
    KORGeoThrowInternalError(0x20002, IsA());
  // The copy is not in a container yet: an error on the way destroys it.
  KORBaseUnknown* copyInterface = copy->GetInterface();
  try
  {
    std::vector<std::unique_ptr<KORMathFunctionX>> pieces;
    for (long i = 0; i < _data.count; ++i)
    {
      pieces.emplace_back(Piece(i).DeepDuplicate());
      if (!pieces.back())
        KORGeoThrowInternalError(0x20002, Piece(i).IsA());
    }
    copy->Commit(std::vector<double>(_parameters), std::move(pieces));
  }
  catch (...)
  {
    copyInterface->Release();
    throw;
  }
  CopyLawTo(*copy);
  return DropCopy(copy, iFactory);
}
