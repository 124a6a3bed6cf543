/*
 * Lets handlers answer a question with texts. Asking emits the subject with one list that the
 * handlers share, and the wrapper made at registration adds their answers to it.
 */
#include "game/tools/Callback.h"

namespace game {

Connection Callback::register_(Question& question, Object& owner,
                               platform::Function<std::string(const std::string&)> handler) {
  return question.asked.Connect(owner,
                                [handler = std::move(handler)](const std::string& subject,
                                                               std::vector<std::string>& answers) {
                                  // An empty text means no answer, and adds nothing.
                                  if (std::string answer = handler(subject); !answer.empty())
                                    answers.push_back(std::move(answer));
                                });
}

std::vector<std::string> Callback::execute(Question& question, const std::string& subject) {
  std::vector<std::string> answers;
  question.asked.Emit(subject, answers);
  return answers;
}

}  // namespace game
