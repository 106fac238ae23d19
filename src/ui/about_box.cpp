// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <array>

#include "ui/geometry.h"
#include "ui/help.h"
#include "vedoria/version.h"

// The picture and the icon are compiled into the ui library's resources; a static library keeps
// their registration only when something refers to it.
static void RegisterResources() { Q_INIT_RESOURCE(resources); }

namespace vedoria::ui {
namespace {

// "Vedoria Calendar 1.0.0": the one name and version of the window, the box and the package.
QString NameAndVersion() {
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(kProjectName), QString::fromLatin1(kVersion));
}

// The row of the gazetteer's credit under the help line: the buttons and the box's bottom stand this
// much lower (layout units of 1/1440 inch).
constexpr int kCreditRow = 240;

class AboutBox : public QDialog {
 public:
  explicit AboutBox(QWidget* parent) : QDialog(parent) {
    RegisterResources();
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(NameAndVersion());
    setWindowIcon(QIcon(QStringLiteral(":/icons/vedoria.svg")));
    // A fixed single border: no maximize, no minimize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const QRect frame = UnitsRect(4545, 2445, 4305, 2250 + kCreditRow);
    move(frame.topLeft());
    setFixedSize(frame.size());

    createPicture();
    createLabels();
    createButtons();
  }

 private:
  void createPicture() {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(UnitsRect(120, 240, 1605, 1935));
    image->setFrameShape(QFrame::Box);
    image->setLineWidth(1);
    // Drawn at the control's size (and the screen's pixel ratio), so the picture is stretched to
    // the control and stays sharp.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(image->contentsRect().size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/about.svg"));
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), image->contentsRect().size()));
    painter.end();
    image->setPixmap(picture);
  }

  void createLabels() {
    struct Line {
      const char* name;
      QString text;
      QRect rect;
    };
    // In English the box's own texts letter for letter; in Marathi and Hindi their translations
    // (the names of the program, the licence, the help file and the gazetteer stay as they are).
    const std::array<Line, 7> lines{{
        {"Label1", QCoreApplication::translate("AboutBox", "Gregorian Calendar and "), UnitsRect(1920, 120, 2415, 255)},
        {"Label5", NameAndVersion(),
         UnitsRect(1920, 360, 2415, 255)},
        {"Label2", QCoreApplication::translate("AboutBox", "Project: %1").arg(QString::fromLatin1(kProjectName)),
         UnitsRect(1920, 720, 2175, 255)},
        {"Label3", QCoreApplication::translate("AboutBox", "Free software: GPL-3.0-or-later;"),
         UnitsRect(1920, 960, 2295, 255)},
        {"Label4", QCoreApplication::translate("AboutBox", "see its LICENSE"), UnitsRect(2640, 1200, 1575, 255)},
        {"Label6", QCoreApplication::translate("AboutBox", "Help: Calendar.html"), UnitsRect(1920, 1440, 2415, 255)},
        // The gazetteer's data asks to be credited where it is used (CC BY 4.0).
        {"lblGazetteer", QCoreApplication::translate("AboutBox", "Cities: GeoNames.org, CC BY 4.0"), UnitsRect(1920, 1680, 2415, 255)},
    }};
    for (const Line& line : lines) {
      auto* label = new QLabel(line.text, this);
      label->setObjectName(QString::fromLatin1(line.name));
      label->setFont(SansFont(8));
      label->setGeometry(line.rect);
    }
  }

  void createButtons() {
    auto* help = new QPushButton(QCoreApplication::translate("AboutBox", "Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setGeometry(UnitsRect(2280, 1800 + kCreditRow, 855, 375));
    connect(help, &QPushButton::clicked, this, [this] {
      // A viewer that cannot be started leaves the About box open and says nothing of its own.
      if (OpenHelp()) close();
    });

    auto* ok = new QPushButton(QCoreApplication::translate("AboutBox", "OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(UnitsRect(3360, 1800 + kCreditRow, 855, 375));
    ok->setToolTip(QCoreApplication::translate("AboutBox", "Leave the About box"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
  }
};

QPointer<AboutBox>& OpenAboutBox() {
  static QPointer<AboutBox> box;
  return box;
}

}  // namespace

void ShowAboutBox(QWidget* beside) {
  QPointer<AboutBox>& box = OpenAboutBox();
  // Owned by the window it stands beside, so it goes when that window goes.
  if (!box) box = new AboutBox(beside ? beside->window() : nullptr);
  box->show();
  box->raise();
  box->activateWindow();
}

}  // namespace vedoria::ui
