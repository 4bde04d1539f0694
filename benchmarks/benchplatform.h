#pragma once

#include "platform/qtplatform.h"

// The real platform, except that the program folder is the tool's own (build/bin), where
// the phrase files and the converters are, since the benchmarks are built elsewhere.
class BenchPlatform : public QtPlatform
{
public:
    using QtPlatform::QtPlatform;
    QString programFolder() const override { return QStringLiteral(HLP_PROGRAM_FOLDER "/"); }
};
