// With _longnames the lists hold whole names: names that begin alike stay apart.
_longnames;
var output_gap output_growth;
model;
output_gap = output_growth(-1);
output_growth = output_gap(-1);
end;
