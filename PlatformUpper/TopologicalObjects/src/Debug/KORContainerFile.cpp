#include "Debug/KORContainerFile.h"

#include "KORGeoThrow.h"
#include "KORSaveContainerFile.h"

#include <cerrno>
#include <system_error>

namespace
{
[[noreturn]] void RaiseNotSaved(const char* iFileName, int iError)
{
  KORGeoThrowIntError(0, "GeoObIntContainerNotSaved", iFileName ? iFileName : "",
                      std::system_category().message(iError), iError);
}
} // namespace

void KORWriteContainerFile(const char* iFileName, const std::function<void(std::ostream&)>& iWrite)
{
  if (const int error = KORSaveContainerFile(iFileName, iWrite))
    RaiseNotSaved(iFileName, error);
}

void KORCheckSavedStream(const std::ostream& iStream, const char* iTarget)
{
  if (!iStream.good())
    RaiseNotSaved(iTarget, EIO);
}
