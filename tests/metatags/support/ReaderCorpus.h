#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>

/// The path of a real sample file copied into tests/metatags/corpus.
QString ReaderCorpusFile(const QString& name);

/// The shared corpus of sample files beside the source tree, with their independent
/// oracle values (manifest.tsv); empty where it is not at hand.
QString SharedCorpusFolder();

/// Options with a fixed pattern and locale, so date and number values read the same everywhere.
MetaTagOptions ReaderTestOptions();
