#include "generator/manifest.h"

#include "generator/xml_text.h"

namespace gux {

void WriteManifest(const Project& project, TextFileWriter& writer) {
    const ProgramParameters& parameters = project.Parameters;
    writer.XmlDeclaration("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    writer.Line("<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">");
    writer.Line("<assemblyIdentity");
    writer.Line("    version=\"3.0.1.0\"");
    writer.Line("    processorArchitecture=\"X86\"");
    // Both parameters land inside a double-quoted attribute value, so each is passed through
    // XmlEscaped before being written.
    writer.Line("    name=\"", XmlEscaped(FreeText(parameters.Designer)), " Software.GUX GUI Generator.",
                XmlEscaped(FreeText(parameters.ApplicationName)), "\"");
    writer.Line("    type=\"win32\"");
    writer.Line("/>");
    writer.Line("<description>Graphical User Interface Generator</description>");
    writer.Line("<dependency>");
    writer.Line("    <dependentAssembly>");
    writer.Line("        <assemblyIdentity");
    writer.Line("            type=\"win32\"");
    writer.Line("            name=\"Microsoft.Windows.Common-Controls\"");
    writer.Line("            version=\"6.0.0.0\"");
    writer.Line("            processorArchitecture=\"X86\"");
    writer.Line("            publicKeyToken=\"6595b64144ccf1df\"");
    writer.Line("            language=\"*\"");
    writer.Line("        />");
    writer.Line("    </dependentAssembly>");
    writer.Line("</dependency>");
    writer.Line("</assembly>");
}

}  // namespace gux
