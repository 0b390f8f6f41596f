/*
 * Builds the element tree with a stack: a start tag pushes an element, text goes to the top one,
 * and an end tag moves it into its parent.
 */
#include "util/xml_object.h"

#include <QXmlStreamReader>

XmlElement XmlElement::parse(std::string_view source) {
    QXmlStreamReader reader(QByteArray(source.data(), std::ssize(source)));
    // The open elements, below one that stands for the document.
    std::vector<XmlElement> open(1);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.emplace_back().name = reader.name().toString().toStdString();
        } else if (reader.isCharacters()) {
            open.back().text += reader.text().toString().toStdString();
        } else if (reader.isEndElement()) {
            XmlElement closed = std::move(open.back());
            open.pop_back();
            open.back().children.push_back(std::move(closed));
        }
    }
    if (reader.hasError()) throw std::runtime_error(reader.errorString().toStdString());
    // A text without a root element has already thrown as a reader error, so at(0) finds one.
    return std::move(open.front().children.at(0));
}
