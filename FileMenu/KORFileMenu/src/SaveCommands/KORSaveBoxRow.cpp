#include "KORSaveBoxRow.h"

#include "KORDocument.h"
#include "KORExportTypeManagers.h"
#include "KORFileMenuDocuments.h"
#include "KORFileMenuMethods.h"
#include "KORFrmFile.h"
#include "KORIDataObject.h"
#include "OpenEnv.h"

#include <string>

namespace
{
// The File menu's name of the assembly environment, read once: every box of the process agrees on it.
const KORUnicodeString& KORSaveBoxAssemblyLabel()
{
  static const KORUnicodeString label = KORFileMenuMethods::ReadFM_MsgCatalog("OpenAssemblyLabel", "");
  return label;
}

KORUnicodeString KORSaveBoxPattern(const KORUnicodeString& iFormat) { return KORUnicodeString("*.") + iFormat; }

void KORSetSaveBoxPlace(KORFrmFile& ioBox, KORDocument& iDocument, const KORUnicodeString& iFullName)
{
  KORUnicodeString fullName = iFullName, baseName, directory;
  if (!iDocument.IsEmbedded())
    ExploseUnicodeName(fullName, baseName, directory);
  if (directory.IsNull())
  {
    OpenEnv* environment = OpenEnv::GetEnv() ? OpenEnv::GetEnv() : OpenEnv::CreateEnv();
    if (environment && environment->GetDir())
      directory = *environment->GetDir();
  }
  if (!directory.IsNull())
    ioBox.SetDirectory(directory);
  ioBox.SetFileName(baseName);
}

// The type first, then the formats the data object writes, then those of the export managers, each once.
KORListValKORUnicodeString KORSaveBoxFormats(KORDocument& iDocument, const KORUnicodeString& iType)
{
  KORListValKORUnicodeString offered;
  if (KORIDataObject_var data(&iDocument); data)
    data->ListExportFormats(offered);
  for (const std::string& format : KORExportTypeManagers::ListFormats(iType.ConvertToChar()))
    offered.Append(KORUnicodeString(format));
  KORListValKORUnicodeString formats;
  formats.Append(iType);
  for (const KORUnicodeString& format : offered)
    if (!format.IsNull() && formats.Locate(format) == 0)
      formats.Append(format);
  return formats;
}
} // namespace

KORSaveBoxRow KORFillSaveBox(KORFrmFile& ioBox, KORDocument& iDocument, const KORUnicodeString& iEnvironment)
{
  KORUnicodeString fullName;
  KORSaveBoxRow row;
  GetUnicodeName(&iDocument, fullName, row.type);
  KORSetSaveBoxPlace(ioBox, iDocument, fullName);
  const KORUnicodeString& assemblyLabel = KORSaveBoxAssemblyLabel();
  const bool assembly = !assemblyLabel.IsNull() && iEnvironment == assemblyLabel;
  row.currentFormat = assembly ? KORUnicodeString("asm") : row.type;
  ioBox.SetFilterPattern(KORSaveBoxPattern(row.currentFormat));
  row.formats = KORSaveBoxFormats(iDocument, row.type);
  return row;
}
