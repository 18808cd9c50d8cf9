// The games' style draws the menu bar's overflow icon itself, so making a
// menu bar at start-up loads no image format plugin.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMenuBar>
#include <string>
#include <vector>

#include "shell/qt/app_style.h"
#include "shell/qt/tests/offscreen_application.h"

namespace shell::qt {
namespace {

class StyledApplication : public testing::OffscreenApplication {
 public:
  void SetUp() override {
    OffscreenApplication::SetUp();
    QApplication::setStyle(new AppStyle(QApplication::style()));
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new StyledApplication);

// The paths of the installed image format plugins.
std::vector<std::string> ImagePlugins() {
  const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats");
  std::vector<std::string> paths;
  for (const QString& file : folder.entryList({"*.so"}, QDir::Files))
    paths.push_back(folder.filePath(file).toStdString());
  return paths;
}

std::vector<std::string> Loaded(const std::vector<std::string>& libraries) {
  std::vector<std::string> loaded;
  for (const std::string& path : libraries) {
    if (void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
      dlclose(handle);
      loaded.push_back(path);
    }
  }
  return loaded;
}

TEST(AppStyle, AMenuBarLoadsNoImageFormatPlugin) {
  const std::vector<std::string> plugins = ImagePlugins();
  if (plugins.empty()) GTEST_SKIP() << "no image format plugins installed";
  if (!Loaded(plugins).empty()) GTEST_SKIP() << "an earlier test in this process loaded them";
  QMenuBar bar;
  bar.addMenu("&Menu");
  bar.show();
  QApplication::processEvents();
  EXPECT_EQ(Loaded(plugins), std::vector<std::string>{});
}

// Where a row's ink sits, across: the alpha-weighted mean of its columns.
double InkAcross(const QImage& image, int row) {
  double weighted = 0, total = 0;
  for (int x = 0; x < image.width(); ++x) {
    weighted += x * qAlpha(image.pixel(x, row));
    total += qAlpha(image.pixel(x, row));
  }
  return total > 0 ? weighted / total : -1;
}

// Chevrons point the way the bar reads: their middle row's ink lies further
// along than their top row's. The corners stay clear.
TEST(AppStyle, TheOverflowIconIsADoubleChevronPointingTheWayTheBarReads) {
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
    QWidget widget;
    widget.setLayoutDirection(direction);
    const QImage icon = QApplication::style()
                            ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &widget)
                            .pixmap(16, 16)
                            .toImage();
    ASSERT_EQ(icon.size(), QSize(16, 16));
    const double top = InkAcross(icon, 4), middle = InkAcross(icon, 8);
    ASSERT_GE(top, 0);
    ASSERT_GE(middle, 0);
    if (direction == Qt::LeftToRight)
      EXPECT_GT(middle, top + 2);
    else
      EXPECT_LT(middle, top - 2);
    for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
      EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
  }
}

}  // namespace
}  // namespace shell::qt
