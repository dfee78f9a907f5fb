#!/usr/bin/env python3
"""Adds lines of user code to the handler sources of a generated program, as its user would.

Usage: add_user_code.py PROGRAM_FOLDER demo|windows|controls|...
  demo      the button sets the static's caption, taken from a module of the user's own ("texts.f90");
            the window's creation and the start and end hooks leave files behind (on_create.txt,
            on_init.txt, on_exit.txt) in the working folder
  windows   "Start", which opens window 2, then sets the caption of window 2's static; "Confirm...",
            which opens the modal window 3, sets window 1's static when that has closed
  controls  "Start" writes a number with a format, reads the edit box and writes back what it read;
            "More" writes, reads and clears integers and doubles, sends to a static that does not exist,
            reads the second listbox's first line into static 1 and adds what LB_GETTEXT gave of its
            second line; the directory listbox lists "*.f90"; lines are added to the second listbox with
            a message carrying the text itself, LOC in an integer*4 (which a 64-bit program refuses) and
            LOC in an address-sized integer
  plots     "Start" plots (x - 3)**2 for x from 0 to 10 into static 1; "Add" adds 70 - 5x to it, tries a
            plot of no points and one into a static that does not exist, and fills the graphics static 4 with
            a progress of 1.7; "Work" counts its starts in static 3 ("Running N", then "Done N"), works three
            seconds with a progress bar in static 2 and ProcessGUXMessages, leaves the bar at 0.4 and appends
            N to work_done.txt; "Open" asks for a data file twice, into a string of 1024 and one of 8 characters,
            and shows "<ok> <path> short <ok> <length>" in static 3; "Save" asks for a PNG file to save static 1's
            plot into, then saves its data to plot.csv, both into a missing folder, and static 2 (no plot),
            and shows the five ierror values in static 3; "Ask" shows a message box of each kind and one of
            kind 99, then the folder chooser, starting from the working folder, and shows the answers, ok and
            the folder in static 3; the end hook appends a line to exits.txt
  menus     the menu item "Open..." writes "Open chosen" into static 1; "Run" (Ctrl+R) counts its runs in
            static 1 ("Run N"), enables "Save As...", unchecks "Save", checks itself, and checks and disables
            items of a window and of a number that have none; "Save As..." appends a line to saved_as.txt;
            "Exit" leaves exit_item.txt behind; "Refresh" of window 2 writes "Refreshed" into static 1 of window 1
  library   "Start" calls sum_to(100), a function of a static library of the user's own (not in the folder,
            linked through LDLIBS), and writes "Sum 5050" into static 1
  loop      "Start" runs a numerical loop (a matrix times a vector, 400 times) and writes its seconds to
            loop_seconds.txt; the window's creation runs it and ends the program (for bench/optimised_program.py)
  tutorial  the lines of docs/tutorial.md, taken from its blocks marked "program-test": the declarations of
            ButtonDefinedAction, and the code of button 2 ("Plot"), which reads a from edit box 1 and plots
            sin(a t) into static 1
  example   the example of docs/fortran-runtime.md, taken from its blocks marked "program-test": "Start"
            computes a damped oscillation with a progress bar in static 2 and plots it with its envelope in
            static 1; the window's creation runs it, so that its picture needs no click
  cmake     "Start" writes "Sum 5050" into static 1: its label from a module of the user's own ("labels.f90"),
            the number from sum_to(100) of the user's static library, which CMakeLists.txt links
  cmake-second  after a generation that added the button "Second start": it writes "Second" into static 1,
            taken from a second module of the user's, in a file added after the first build ("second.f90")
"""
import pathlib
import re
import sys

folder = pathlib.Path(sys.argv[1])


def insert(name, anchor, lines, skip=0, before=False):
    """Inserts `lines` after the line holding `anchor` and `skip` more lines (or just before it)."""
    path = folder / name
    text = path.read_bytes().decode('latin-1')
    at = text.index(anchor)
    if before:
        at = text.rindex('\n', 0, at) + 1
    else:
        for _ in range(skip + 1):
            at = text.index('\n', at) + 1
    path.write_bytes((text[:at] + ''.join(line + '\r\n' for line in lines) + text[at:]).encode('latin-1'))


def marked_block(document, mark):
    """The lines of the fenced block that follows the comment <!-- program-test: mark --> in docs/`document`."""
    text = (pathlib.Path(__file__).resolve().parents[2] / 'docs' / document).read_text(encoding='utf-8')
    found = re.search(r'<!-- program-test: %s -->\n```fortran\n(.*?)```' % re.escape(mark), text, re.S)
    if found is None:
        sys.exit('docs/%s has no block marked "program-test: %s"' % (document, mark))
    return found.group(1).splitlines()


def after_declarations(name, subroutine, lines):
    """Inserts `lines` after the header of `subroutine` and its one declaration line."""
    insert(name, 'subroutine ' + subroutine + '(', lines, skip=1)


if sys.argv[2] == 'demo':
    # The caption comes from a module of the user's own, whose file sorts after the handlers that use it.
    (folder / 'texts.f90').write_bytes(
        b" module texts\r\n character(*), parameter :: pressed = 'Pressed'\r\n end module texts\r\n")
    insert('GUX_Button_Handlers.f90', 'subroutine ButtonDefinedAction(', [' use texts'])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #1',
           ["\t\t\t\tcall SetGUXStaticCaption(1,1,pressed)"])
    insert('GUX_Window_ON_WM_CREATE.f90', 'case(1)',
           ["\t\t\topen(11,file='on_create.txt')", "\t\t\twrite(11,*) WndNumber", "\t\t\tclose(11)"])
    for hook, marker in (('GUX_User_On_Init.f90', 'on_init.txt'), ('GUX_User_On_Exit.f90', 'on_exit.txt')):
        insert(hook, 'return', ["open(12,file='%s')" % marker, "write(12,*) 'ran'", "close(12)"], before=True)
elif sys.argv[2] == 'controls':
    after_declarations('GUX_Button_Handlers.f90', 'ButtonDefinedAction',
                       [' real*4 typed', ' real*8 precise', ' integer*4 ierr, whole, iret',
                        ' character*64 line, buffer', ' save buffer'])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #1', [
        "\t\t\t\tcall WriteRealToGUXStaticAsFormatted(1,2,3.14159,'(F6.2)')",
        "\t\t\t\ttyped = 0.0",
        "\t\t\t\tcall ReadRealFromGUXEditBox(1,1,typed,ierr)",
        "\t\t\t\tcall WriteIntegerToGUXStaticUnFormatted(1,3,ierr)",
        "\t\t\t\tif (ierr == 0) call WriteRealToGUXEditBoxAsFormatted(1,1,typed*2.0,'(F5.1)')"])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #2', [
        "\t\t\t\tcall WriteIntegerToGUXEditBoxAsFormatted(1,1,42,'(I5)')",
        "\t\t\t\tcall ReadIntegerFromGUXEditBox(1,1,whole,ierr)",
        "\t\t\t\tcall WriteIntegerToGUXStaticUnFormatted(1,2,whole+1)",
        "\t\t\t\tcall WriteDRealToGUXEditBoxUnFormatted(1,1,0.25d0)",
        "\t\t\t\tcall ReadDRealFromGUXEditBox(1,1,precise,ierr)",
        "\t\t\t\tcall WriteDRealToGUXStaticAsFormatted(1,3,precise*4d0,'(F5.2)')",
        "\t\t\t\tcall ClearGUXEditBoxCaption(1,1)",
        "\t\t\t\tcall WriteRealToGUXStaticUnFormatted(1,99,1.0)",  # no static 99: nothing happens
        "\t\t\t\tcall SendMessageToGUXStatic(1,99,12,0,0,iret)",
        "\t\t\t\tcall WriteIntegerToGUXEditBoxUnFormatted(1,1,iret)",
        "\t\t\t\tcall GetGUXListBoxString(1,2,0,line,iret)",
        "\t\t\t\tcall SendTextMessageToGUXStatic(1,1,12,0,line,iret)",  # WM_SETTEXT
        "\t\t\t\tbuffer = ' '",
        "\t\t\t\tcall SendAddressMessageToGUXListBox(1,2,393,1,loc(buffer),iret)",  # LB_GETTEXT
        "\t\t\t\tif (iret > 0) call SendTextMessageToGUXListBox(1,2,384,0,'Read: '//buffer(1:iret),iret)"])
    after_declarations('GUX_ListBox_Handlers.f90', 'GUX_ListBox_PreCreate', [
        " if (WndNumber == 1 .and. ListBoxNumber == 1) call SetGUXDirectoryListBoxPath(1,1,'*.f90')"])
    after_declarations('GUX_ListBox_Handlers.f90', 'GUX_ListBox_OnInit', [
        ' character*32 item',
        ' save item',  # static: in a 64-bit program its address does not fit 32 bits
        ' integer*4 iret',
        ' if (WndNumber == 1 .and. ListBoxNumber == 2) then',
        "   call SendTextMessageToGUXListBox(1,2,384,0,'Added by user',iret)",  # LB_ADDSTRING
        "   item = 'Added with LOC'//char(0)",
        '   call SendMessageToGUXListBox(1,2,384,0,loc(item),iret)',
        "   if (iret < 0) call SendTextMessageToGUXListBox(1,2,384,0,'LOC refused',iret)",
        '   call SendAddressMessageToGUXListBox(1,2,384,0,loc(item),iret)',
        ' end if'])
elif sys.argv[2] == 'windows':
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #1',
           ["\t\t\t\tcall SetGUXStaticCaption(2,1,'Opened by Start')"])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #2',
           ["\t\t\t\tcall SetGUXStaticCaption(1,1,'Confirm closed')"])
elif sys.argv[2] == 'plots':
    after_declarations('GUX_Button_Handlers.f90', 'ButtonDefinedAction', [
        ' real*8 xs(21), ys(21)',
        ' integer*4 i, k, c0, c1, rate',
        ' integer*4 :: starts = 0',
        ' character*32 line',
        ' character*1024 chosen, answers',
        ' character*8 short',
        ' integer*4 ok, ierr(5), answer(7)'])
    insert('GUX_Button_Handlers.f90', 'subroutine ButtonDefinedAction(', [' use GUX_Dialogs'])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #1', [
        "\t\t\t\tdo i = 1, 21",
        "\t\t\t\t  xs(i) = (i - 1) * 0.5d0",
        "\t\t\t\t  ys(i) = (xs(i) - 3d0)**2",
        "\t\t\t\tend do",
        "\t\t\t\tcall PlotGUXStaticXY(1,1,xs,ys,21,'Parabola')"])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #2', [
        "\t\t\t\tdo i = 1, 21",
        "\t\t\t\t  xs(i) = (i - 1) * 0.5d0",
        "\t\t\t\t  ys(i) = 70d0 - 5d0 * xs(i)",
        "\t\t\t\tend do",
        "\t\t\t\tcall AddGUXStaticXY(1,1,xs,ys,21)",
        "\t\t\t\tcall PlotGUXStaticXY(1,1,xs,ys,0,'No points')",  # n = 0: nothing changes
        "\t\t\t\tcall PlotGUXStaticXY(1,99,xs,ys,21,'No static')",
        "\t\t\t\tcall SetGUXStaticProgress(1,4,1.7d0)"])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #3', [
        "\t\t\t\tstarts = starts + 1",
        "\t\t\t\twrite(line,'(A,I0)') 'Running ', starts",
        "\t\t\t\tcall SetGUXStaticCaption(1,3,line)",
        "\t\t\t\tcall system_clock(c0, rate)",
        "\t\t\t\tdo k = 1, 300",
        "\t\t\t\t  call SetGUXStaticProgress(1,2,dble(k)/300d0)",
        "\t\t\t\t  do",  # 10 ms of busy work a step, as a computation would be
        "\t\t\t\t    call system_clock(c1)",
        "\t\t\t\t    if (c1 - c0 >= rate / 100 * k) exit",
        "\t\t\t\t  end do",
        "\t\t\t\t  call ProcessGUXMessages()",
        "\t\t\t\tend do",
        "\t\t\t\tcall SetGUXStaticProgress(1,2,0.4d0)",
        "\t\t\t\twrite(line,'(A,I0)') 'Done ', starts",
        "\t\t\t\tcall SetGUXStaticCaption(1,3,line)",
        "\t\t\t\topen(13,file='work_done.txt',position='append')",
        "\t\t\t\twrite(13,'(I0)') starts",
        "\t\t\t\tclose(13)"])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #4', [
        "\t\t\t\tchosen = ' '",
        "\t\t\t\tcall GetGUXOpenFileName('Open data', &",
        "\t\t\t\t  'Data files (*.dat;*.csv)|*.dat;*.csv|All files (*.*)|*.*', chosen, ok)",
        "\t\t\t\twrite(answers,'(I0,1X,A)') ok, trim(chosen)",
        "\t\t\t\tshort = ' '",
        "\t\t\t\tcall GetGUXOpenFileName('Open data', 'All files (*.*)|*.*', short, ok)",
        "\t\t\t\twrite(line,'(A,I0,1X,I0)') ' short ', ok, len_trim(short)",
        "\t\t\t\tcall SetGUXStaticCaption(1,3,trim(answers)//line)"])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #5', [
        "\t\t\t\tchosen = ' '",
        "\t\t\t\tcall GetGUXSaveFileName('Save plot', 'PNG pictures (*.png)|*.png', 'png', chosen, ok)",
        "\t\t\t\tif (ok == 1) then",
        "\t\t\t\t  call SaveGUXStaticPlot(1,1,chosen,ierr(1))",
        "\t\t\t\t  call SaveGUXStaticPlotData(1,1,'plot.csv',ierr(2))",
        "\t\t\t\t  call SaveGUXStaticPlot(1,1,'missing\\plot.png',ierr(3))",
        "\t\t\t\t  call SaveGUXStaticPlotData(1,1,'missing\\plot.csv',ierr(4))",
        "\t\t\t\t  call SaveGUXStaticPlotData(1,2,'progress.csv',ierr(5))",
        "\t\t\t\t  write(line,'(5(I0,1X))') ierr",
        "\t\t\t\t  call SetGUXStaticCaption(1,3,line)",
        "\t\t\t\tend if"])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #6', [
        "\t\t\t\tcall ShowGUXMessage('Line one'//new_line('a')//'Line two', 'Information', &",
        "\t\t\t\t  GUX_MB_INFORMATION, answer(1))",
        "\t\t\t\tcall ShowGUXMessage('Careful', 'Warning', GUX_MB_WARNING, answer(2))",
        "\t\t\t\tcall ShowGUXMessage('Failed', 'Error', GUX_MB_ERROR, answer(3))",
        "\t\t\t\tcall ShowGUXMessage('Go on?', 'Yes or No', GUX_MB_QUESTION_YESNO, answer(4))",
        "\t\t\t\tcall ShowGUXMessage('Save first?', 'Yes, No or Cancel', GUX_MB_QUESTION_YESNOCANCEL, answer(5))",
        "\t\t\t\tcall ShowGUXMessage('Start the run?', 'OK or Cancel', GUX_MB_OKCANCEL, answer(6))",
        "\t\t\t\tcall ShowGUXMessage('Not shown', 'None', 99, answer(7))",
        "\t\t\t\tcall getcwd(chosen)",
        "\t\t\t\tcall GetGUXFolderName('Pick a folder', chosen, ok)",
        "\t\t\t\twrite(answers,'(8(I0,1X),A)') answer, ok, trim(chosen)",
        "\t\t\t\tcall SetGUXStaticCaption(1,3,answers)"])
    insert('GUX_User_On_Exit.f90', 'return', ["open(12,file='exits.txt',position='append')", "write(12,'(A)') 'exit'",
                                              "close(12)"], before=True)
elif sys.argv[2] == 'menus':
    source = 'GUX_Menu_Handlers.f90'
    after_declarations(source, 'MenuItemSelected', [' integer*4 :: runs = 0', ' character*16 text'])
    insert(source, 'Put here your handler/subroutine for menu item #1',
           ["\t\t\t\tcall SetGUXStaticCaption(1,1,'Open chosen')"])
    insert(source, 'Put here your handler/subroutine for menu item #5', [
        "\t\t\t\truns = runs + 1",
        "\t\t\t\twrite(text,'(A,I0)') 'Run ', runs",
        "\t\t\t\tcall SetGUXStaticCaption(1,1,trim(text))",
        "\t\t\t\tcall EnableGUXMenuItem(1,3,1)",
        "\t\t\t\tcall CheckGUXMenuItem(1,2,0)",
        "\t\t\t\tcall CheckGUXMenuItem(1,5,1)",
        "\t\t\t\tcall CheckGUXMenuItem(7,1,1)",
        "\t\t\t\tcall EnableGUXMenuItem(1,99,0)"])
    insert(source, '!  Refresh', ["\t\t\t\tcall SetGUXStaticCaption(1,1,'Refreshed')"])
    insert(source, 'Put here your handler/subroutine for menu item #3', [
        "\t\t\t\topen(14,file='saved_as.txt',position='append')", "\t\t\t\twrite(14,*) 'saved'",
        "\t\t\t\tclose(14)"])
    insert(source, 'Put here your handler/subroutine for menu item #4',
           ["\t\t\t\topen(13,file='exit_item.txt')", "\t\t\t\twrite(13,*) 'ran'", "\t\t\t\tclose(13)"])
elif sys.argv[2] == 'library':
    after_declarations('GUX_Button_Handlers.f90', 'ButtonDefinedAction',
                       [' integer*4, external :: sum_to', ' character*32 line'])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #1', [
        "\t\t\t\twrite(line,'(A,I0)') 'Sum ', sum_to(100)",
        "\t\t\t\tcall SetGUXStaticCaption(1,1,line)"])
elif sys.argv[2] == 'cmake':
    (folder / 'labels.f90').write_bytes(
        b" module labels\r\n character(*), parameter :: sum_label = 'Sum '\r\n end module labels\r\n")
    insert('GUX_Button_Handlers.f90', 'subroutine ButtonDefinedAction(', [' use labels'])
    after_declarations('GUX_Button_Handlers.f90', 'ButtonDefinedAction',
                       [' integer*4, external :: sum_to', ' character*32 line'])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #1', [
        "\t\t\t\twrite(line,'(A,I0)') sum_label, sum_to(100)",
        "\t\t\t\tcall SetGUXStaticCaption(1,1,line)"])
elif sys.argv[2] == 'cmake-second':
    (folder / 'second.f90').write_bytes(
        b" module second_labels\r\n character(*), parameter :: second_label = 'Second'\r\n"
        b" end module second_labels\r\n")
    insert('GUX_Button_Handlers.f90', 'subroutine ButtonDefinedAction(', [' use second_labels'])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #2',
           ["\t\t\t\tcall SetGUXStaticCaption(1,1,second_label)"])
elif sys.argv[2] == 'loop':
    after_declarations('GUX_Button_Handlers.f90', 'ButtonDefinedAction', [
        ' real*8, allocatable :: a(:,:), x(:), y(:)',
        ' integer*4 i, j, k, c0, c1, rate'])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #1', [
        "\t\t\t\tallocate(a(600,600), x(600), y(600))",
        "\t\t\t\tdo j = 1, 600",
        "\t\t\t\t  x(j) = 1d0 / j",
        "\t\t\t\t  do i = 1, 600",
        "\t\t\t\t    a(i,j) = sin(dble(i + j))",
        "\t\t\t\t  end do",
        "\t\t\t\tend do",
        "\t\t\t\ty = 0d0",
        "\t\t\t\tcall system_clock(c0, rate)",
        "\t\t\t\tdo k = 1, 400",
        "\t\t\t\t  do j = 1, 600",
        "\t\t\t\t    do i = 1, 600",
        "\t\t\t\t      y(i) = y(i) + a(i,j) * x(j) * 1d-3",
        "\t\t\t\t    end do",
        "\t\t\t\t  end do",
        "\t\t\t\t  x(mod(k, 600) + 1) = y(mod(k * 7, 600) + 1)",
        "\t\t\t\tend do",
        "\t\t\t\tcall system_clock(c1)",
        "\t\t\t\topen(14,file='loop_seconds.txt')",
        "\t\t\t\twrite(14,*) dble(c1 - c0) / rate, sum(y)",
        "\t\t\t\tclose(14)"])
    insert('GUX_Window_ON_WM_CREATE.f90', 'case(1)', ["\t\t\tcall ButtonDefinedAction(1, 1, 0, 0, 0)",
                                                      "\t\t\tcall exit(0)"])
elif sys.argv[2] == 'tutorial':
    after_declarations('GUX_Button_Handlers.f90', 'ButtonDefinedAction',
                       [' ' + line for line in marked_block('tutorial.md', 'declarations')])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #2',
           ['\t\t\t\t' + line for line in marked_block('tutorial.md', 'button 2')])
elif sys.argv[2] == 'example':
    after_declarations('GUX_Button_Handlers.f90', 'ButtonDefinedAction',
                       [' ' + line for line in marked_block('fortran-runtime.md', 'example declarations')])
    insert('GUX_Button_Handlers.f90', 'Put here your handler/subroutine for button #1',
           ['\t\t\t\t' + line for line in marked_block('fortran-runtime.md', 'example button 1')])
    insert('GUX_Window_ON_WM_CREATE.f90', 'case(1)', ["\t\t\tcall ButtonDefinedAction(1, 1, 0, 0, 0)"])
else:
    sys.exit('unknown program: ' + sys.argv[2])
