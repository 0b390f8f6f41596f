import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

GridLayout {
    id: menu

    required property QtObject model

    visible: model.visible
    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap / 2

    DropDown { model: menu.model.cpuLevelDd1; title: texts.titleDevFirst }
    DropDown { model: menu.model.cpuLevelDd2; title: texts.titleDevSecond }
    OutlineButton { model: menu.model.CpuModeChange; fontSize: Theme.smallSize }
    OutlineButton { model: menu.model.Debug_Kansousen; caption: texts.titleDevReview }
    OutlineButton { model: menu.model.TumeshogiSetUp; caption: texts.titleDevProblem }
    OutlineButton { model: menu.model.KifuPlaySetUpDevelopMode; caption: texts.titleDevRecords }
    ButtonRow {
        Layout.columnSpan: 2

        OutlineButton { model: menu.model.DiamonDebugButton; caption: texts.titleDevDiamonds }
        OutlineButton { model: menu.model.SakinDebugButton; caption: texts.titleDevSakin }
        OutlineButton { model: menu.model.LoginBonusDebug; caption: texts.rewardsDevBonus }
        OutlineButton { model: menu.model.DebugOpenButton; caption: texts.rewardsDevOffers }
    }
}
