// SPDX-License-Identifier: GPL-3.0-or-later
// The completeness check of printed PDF files: a small PDF whose cross-reference table is right,
// and the same file with its table, its objects or its end out of step.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "qt/common/export_file.h"

namespace tavik {
namespace {

const std::vector<std::string> kObjects = {
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] >>",
};

/// The parts of a PDF of kObjects, with the offsets of its objects as the table will list them.
struct PdfParts {
    std::string body;  // header and objects
    std::vector<std::size_t> offsets;
};

PdfParts Body() {
    PdfParts parts;
    parts.body = "%PDF-1.4\n";
    for (std::size_t k = 0; k < kObjects.size(); ++k) {
        parts.offsets.push_back(parts.body.size());
        parts.body += std::to_string(k + 1) + " 0 obj\n" + kObjects[k] + "\nendobj\n";
    }
    return parts;
}

/// The body, then a table listing `offsets`, the trailer, and "startxref" naming where the table
/// begins.
std::string Assemble(const PdfParts& parts) {
    std::string table = "xref\n0 " + std::to_string(parts.offsets.size() + 1) + "\n";
    table += "0000000000 65535 f \n";
    for (std::size_t offset : parts.offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        table += entry;
    }
    table += "trailer\n<< /Size " + std::to_string(parts.offsets.size() + 1) +
             " /Root 1 0 R >>\nstartxref\n" + std::to_string(parts.body.size()) + "\n%%EOF\n";
    return parts.body + table;
}

struct PdfCase {
    const char* name;
    std::function<std::string()> pdf;
    bool complete;
};

void PrintTo(const PdfCase& c, std::ostream* os) { *os << c.name; }

class CompletePdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(CompletePdf, OnlyWhenTheTablePointsAtEveryObjectAndTheEndIsThere) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("file.pdf"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string bytes = GetParam().pdf();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
    file.close();
    EXPECT_EQ(IsCompletePdf(name), GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CompletePdf,
    ::testing::Values(
        PdfCase{"complete", [] { return Assemble(Body()); }, true},
        // Every object one byte later than the table says, the table itself found.
        PdfCase{"offsetsShifted",
                [] {
                    PdfParts parts = Body();
                    parts.body.insert(9, " ");
                    return Assemble({parts.body, Body().offsets});
                },
                false},
        // A piece of the first object lost: the later ones moved, the table written as before.
        PdfCase{"pieceLostBeforeLaterObjects",
                [] {
                    PdfParts parts = Body();
                    parts.body.erase(parts.offsets[0] + 12, 6);
                    return Assemble(parts);
                },
                false},
        PdfCase{"offsetsOfOtherObjects",
                [] {
                    PdfParts parts = Body();
                    std::swap(parts.offsets[1], parts.offsets[2]);
                    return Assemble(parts);
                },
                false},
        PdfCase{"offsetBeyondTheEnd",
                [] {
                    PdfParts parts = Body();
                    parts.offsets[2] = 100000;
                    return Assemble(parts);
                },
                false},
        PdfCase{"startxrefNotAtTheTable",
                [] {
                    std::string pdf = Assemble(Body());
                    const std::size_t at = pdf.rfind("startxref\n") + 10;
                    pdf.replace(at, pdf.find('\n', at) - at, std::to_string(Body().offsets[1]));
                    return pdf;
                },
                false},
        PdfCase{"endCutOff",
                [] {
                    const std::string pdf = Assemble(Body());
                    return pdf.substr(0, pdf.size() - 4);
                },
                false},
        PdfCase{"tableCutOff",
                [] {
                    const std::string pdf = Assemble(Body());
                    return pdf.substr(0, pdf.find("trailer"));
                },
                false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavik
