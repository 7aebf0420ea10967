// What the program's checker says about the user's own files, shown beside the dialog and
// never inside it: each finding with its file, line and message, errors first, and the lines
// around it with the bytes that matter marked. For the faults that need no guess it offers
// fixed copies, made in the page's memory: the dialog starts again on them, and each can be
// downloaded. The user's files are never changed. A program without a checker shows nothing.

Object.assign(LibraryManager.library.$Page, {
  findingsUrls: [],

  // The program's answer to a call with string arguments, as an object; null without it.
  askProgram: function (name, args) {
    var call = Module['_' + name];
    if (!call) return null;
    var pointers = args.map(function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var p = Module['_malloc'](size);
      stringToUTF8(text, p, size);
      return p;
    });
    var answer = call.apply(null, pointers);
    pointers.forEach(function (p) { Module['_free'](p); });
    if (!answer) return null;
    var text = UTF8ToString(answer);
    Module['_free'](answer);
    return JSON.parse(text);
  },

  // The panel, emptied, made when first needed: after the dialog on the desk, or below it
  // when the page is too narrow for both.
  findingsPanel: function () {
    var panel = Page.findings;
    if (!panel) {
      panel = Page.findings = document.createElement('aside');
      panel.className = 'pg-findings';
      panel.setAttribute('aria-labelledby', 'pg-findings-title');
      Page.desk.appendChild(panel);
    }
    Page.findingsUrls.forEach(function (url) { URL.revokeObjectURL(url); });
    Page.findingsUrls = [];
    panel.textContent = '';
    return panel;
  },

  // Checks the folder the user's files were written to and shows what was found. fixedFrom
  // is the folder of the originals when these are the fixed copies.
  showFindings: function (folder, fixedFrom) {
    var report = Page.askProgram('web_report_data_folder', [folder]);
    if (!report) return;
    var panel = Page.findingsPanel();
    var title = Page.element('h2', '', fixedFrom ? 'Fixed copies of your files' : 'Your data files');
    title.id = 'pg-findings-title';
    panel.appendChild(title);
    if (fixedFrom) {
      panel.appendChild(Page.element('p', '', 'The dialog reads these copies now; your own ' +
                                              'files stay as they are.'));
      panel.appendChild(Page.downloads(folder));
    }
    var summary = Page.element('p', 'pg-summary',
                               report.findings.length ? report.summary : 'No problems found');
    summary.setAttribute('role', 'status');
    panel.appendChild(summary);
    if (report.fixes.length && !fixedFrom) panel.appendChild(Page.fixOffer(folder, report.fixes));
    if (!report.findings.length) return;
    var list = Page.element('ol', 'pg-found');
    report.findings.forEach(function (f) { list.appendChild(Page.finding(f)); });
    panel.appendChild(list);
  },

  // One finding, its lines shown on request.
  finding: function (f) {
    var item = Page.element('li', f.error ? 'pg-error' : 'pg-warning');
    var details = Page.element('details');
    var head = Page.element('summary');
    head.appendChild(Page.element('span', 'pg-severity', f.error ? 'error' : 'warning'));
    head.appendChild(Page.element('span', 'pg-where', f.file + ':' + f.line));
    head.appendChild(document.createTextNode(' ' + f.message));
    details.appendChild(head);
    if (f.context.length) {
      var lines = Page.element('div', 'pg-context');
      lines.setAttribute('role', 'group');
      lines.setAttribute('aria-label', f.file + ', lines ' + f.context[0].line + ' to ' +
                         f.context[f.context.length - 1].line);
      f.context.forEach(function (l) {
        var line = Page.element('div', l.line === f.line ? 'pg-line pg-here' : 'pg-line');
        line.appendChild(Page.element('span', 'pg-number', l.line));
        l.pieces.forEach(function (p) {
          line.appendChild(typeof p === 'string' ? document.createTextNode(p)
                                                 : Page.element('span', 'pg-byte', p[0]));
        });
        lines.appendChild(line);
      });
      details.appendChild(lines);
    }
    item.appendChild(details);
    return item;
  },

  // What fixing would change, and the button that does it.
  fixOffer: function (folder, fixes) {
    var offer = Page.element('div', 'pg-fix');
    offer.appendChild(Page.element('p', '', 'These can be fixed without guessing:'));
    var changes = Page.element('ul');
    fixes.forEach(function (fix) {
      fix.changes.forEach(function (change) {
        changes.appendChild(Page.element('li', '', fix.file + ': ' + change));
      });
    });
    offer.appendChild(changes);
    var use = Page.element('button', '', 'Use fixed copies');
    use.type = 'button';
    use.addEventListener('click', function () { Page.useFixedCopies(folder, fixes); });
    offer.appendChild(use);
    offer.appendChild(Page.element('small', '', ' Your own files stay as they are.'));
    return offer;
  },

  // The copies are made in a fresh folder of the page, and the dialog starts on them.
  useFixedCopies: function (folder, fixes) {
    var number = ++Page.folders;
    var copies = '/data-' + number;
    var answer = Page.askProgram('web_fix_data_folder', [folder, copies]);
    if (!answer || answer.failure) {
      var panel = Page.findings;
      if (panel) panel.appendChild(Page.element('p', 'pg-summary',
          'The copies could not be made' + (answer ? ': ' + answer.failure : '.')));
      return;
    }
    Page.fixedFiles = fixes.filter(function (fix) { return answer.written.indexOf(fix.file) >= 0; });
    if (Page.shownData) Page.shownData.textContent = 'Showing fixed copies of your files.';
    Page.showFindings(copies, folder);
    Page.startIn(number);
  },

  // What was changed in each copy, and a link to save it.
  downloads: function (folder) {
    var list = Page.element('ul', 'pg-downloads');
    Page.fixedFiles.forEach(function (fix) {
      var name = fix.file;
      var url = URL.createObjectURL(new Blob([FS.readFile(folder + '/' + name)],
                                             {type: 'text/plain'}));
      Page.findingsUrls.push(url);
      var link = Page.element('a', '', 'Save the fixed ' + name);
      link.href = url;
      link.download = name;
      var item = Page.element('li', '', name + ': ' + fix.changes.join('; ') + '. ');
      item.appendChild(link);
      list.appendChild(item);
    });
    return list;
  }
});
